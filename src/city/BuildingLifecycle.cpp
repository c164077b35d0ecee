// Evacuating a building and blowing it up.
#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "platform/UiElements.h"

namespace mf {

void Building::Abandon() {
  // Each list's size is read just before its own call, and cityManagerRef must be set.
  CityManager& city = *cityManagerRef;
  city.ReturnUnitsToHome(*this, "citizen", int(citizensList.size()));
  city.ReturnUnitsToHome(*this, "police", int(policemanList.size()));
  city.ReturnUnitsToHome(*this, "military", int(militaryList.size()));
}

void Building::BlowBuilding() {
  if (blowParticle) blowParticle->Play();
  game().device.PlaySound("explosion");
  RemoveDefences();
}

void Building::RemoveDefences() {
  // The loop holds the addresses of the members so that it clears the fields themselves; a stale
  // barricade pointer would be used by the next RefreshDisplay and destroyed again by
  // BuildBarricade.
  for (SceneObject** defence : {&barricade, &tower1, &tower2}) {
    if (*defence) scene().Destroy(**defence);
    *defence = nullptr;
  }
  hasBaricade = false;
  hasTower = false;
  // Runs even when no barricade stood, so barricadeEra rises on every call.
  StartBarricadeEra();
}

void Building::ShowBlowButton() { SetBlowControls(true); }
void Building::HideBlowButton() { SetBlowControls(false); }

void Building::SetBlowControls(bool shown) {
  // Each control may be null and is then skipped.
  if (blowButton) blowButton->enabled = shown;
  if (blowImage) blowImage->enabled = shown;
  if (blowText) blowText->enabled = shown;
}

}  // namespace mf
