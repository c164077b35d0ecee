// The build panel, the upgrades dialog, destroy and abandon, the power-up panel, the stage
// information and quit dialogs, and leaving the level.

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "campaign/SceneNumbers.h"
#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "text/GameplayTranslate.h"
#include "ui/BuildingStats.h"
#include "ui/ControlInput.h"
#include "ui/GameplayControls.h"
#include "ui/NumberFormat.h"
#include "ui/UiAccess.h"

namespace mf {

struct GameplayControls::BuildOffer {
  BuildingKindIndex kind;
};

// One row holds what the dialog shows and what a press does. The order of the elements counts:
// ShowUpgrades writes the price into entry 4, the cost label.
struct GameplayControls::Fortification {
  // The group's button, picture, header, description, cost label and coin image.
  std::array<const char*, 6> elements;
  int CityManager::*price;
  // Fortify calls this without a test, so a row with nullptr here must not be passed to it.
  void (Building::*build)();
};

struct GameplayControls::PowerUpOffer {
  const char* button;
  const char* argument;  // the power-up's name for the city, which knows its price
};

namespace {

using BuildOffer = GameplayControls::BuildOffer;
using Fortification = GameplayControls::Fortification;
using PowerUpOffer = GameplayControls::PowerUpOffer;

const BuildOffer kBank{kKindBank};
const BuildOffer kHospital{kKindHospital};
const BuildOffer kLab{kKindLab};
const BuildOffer kPolice{kKindPolice};
const BuildOffer kMilitary{kKindMilitary};
const BuildOffer kSurvival{kKindSurvival};

const Fortification kBarricade{
    {"BarricadsUpgradeButton", "BarricadsImage", "BarricadsHeaderText", "BarricadsDescriptionText",
     "BarricadsCostText", "BarricadsCostImage"},
    &CityManager::baricadePrice,
    &Building::BuildBarricade};
const Fortification kTower{{"TowerUpgradeButton", "TowerImage", "TowerHeaderText",
                            "TowerDescriptionText", "TowerCostText", "TowerCostImage"},
                           &CityManager::towerPrice,
                           &Building::BuildTower};
const Fortification kTowerFlames{
    {"TowerUpgradeButtonFlames", "TowerImageFlames", "TowerHeaderTextFlames",
     "TowerDescriptionTextFlames", "TowerCostTextFlames", "TowerCostImageFlames"},
    &CityManager::towerPriceFlames,
    &Building::BuildTowerFlames};
const Fortification kTowerPlazma{
    {"TowerUpgradeButtonPlazma", "TowerImagePlazma", "TowerHeaderTextPlazma",
     "TowerDescriptionTextPlazma", "TowerCostTextPlazma", "TowerCostImagePlazma"},
    &CityManager::towerPricePlazma,
    &Building::BuildTowerPlazma};
// This row only lends its elements and price to the dialog. It has no build method, and its button
// goes to OnClickPowerupBlowBuilding instead of Fortify.
const Fortification kBlowUp{
    {"BlowBuildingButton", "BlowBuildingImage", "BlowBuildingHeaderText",
     "BlowBuildingDescriptionText", "BlowBuildingCostText", "BlowBuildingCostImage"},
    &CityManager::blowBuildingPrice,
    nullptr};
// The groups shown for each building. kBlowUp is left out because ShowUpgrades offers it under a
// condition, so code that walks the whole dialog must add it separately.
const Fortification* const kFortifications[] = {&kBarricade, &kTower, &kTowerFlames, &kTowerPlazma};
const char* const kUpgradesFrame[] = {"UpgradesDialog", "CloseUpgradesButton", "UpgradesInfoText",
                                      "UpgradesDescHeaderText"};

const PowerUpOffer kMaxUnits2X{"MaxUnits2XBuildButton", "maxUnits2X"};
const PowerUpOffer kMaxUnits3X{"MaxUnits3XBuildButton", "maxUnits3X"};
const PowerUpOffer kCure2X{"CureBuildButton", "cure2X"};
const PowerUpOffer kGold2X{"GoldBuildButton", "gold2X"};
const PowerUpOffer kCitizensDamage2X{"CitizensDamage2XBuildButton", "citizensDamage2X"};
const PowerUpOffer kCitizensDamage3X{"CitizensDamage3XBuildButton", "citizensDamage3X"};

// Which bought power-up greys out which buttons: a pair of 2X and 3X excludes each other.
struct PowerUpLock {
  // A power-up without a 3X partner names the same flag in both places, which keeps the test in
  // CheckPowerUpStatus the same for each row.
  bool CityManager::*used2;
  bool CityManager::*used3;
  // A power-up with a single button leaves the second entry nullptr.
  std::array<const char*, 2> buttons;
};
const PowerUpLock kPowerUpLocks[] = {
    {&CityManager::powerUpUsedMaxUnits2X,
     &CityManager::powerUpUsedMaxUnits3X,
     {"MaxUnits2XBuildButton", "MaxUnits3XBuildButton"}},
    {&CityManager::powerUpUsedCure2X,
     &CityManager::powerUpUsedCure2X,
     {"CureBuildButton", nullptr}},
    {&CityManager::powerUpUsedGold2X,
     &CityManager::powerUpUsedGold2X,
     {"GoldBuildButton", nullptr}},
    {&CityManager::powerUpUsedCitizensDamage2X,
     &CityManager::powerUpUsedCitizensDamage3X,
     {"CitizensDamage2XBuildButton", "CitizensDamage3XBuildButton"}},
};

// The dialog itself must come first, since AddDialogs takes entry 0 as the dialog and the rest as
// its parts. The same holds for kQuitDialog and kUpgradesFrame.
const char* const kStageInfo[] = {"StageInfoDialog",      "StageDataImage",
                                  "CloseStageInfoButton", "CloseStageInfoText",
                                  "StageDescHeaderText",  "StageDescText"};
const char* const kQuitDialog[] = {"QuitDialog", "QuitYesButton", "QuitNoButton", "QuitText"};

// The loading screen shows over everything and nothing closes it but the end of the loading.
constexpr const char* kLoadingScreen = "LoadingUzsklanda";

// Counts the sick and the zombies as well as the healthy units, so a building with one zombie and
// nobody else is not empty.
bool HoldsAnyone(const Building& b) {
  return !b.citizensList.empty() || !b.infectedList.empty() || !b.militaryList.empty() ||
         !b.policemanList.empty() || !b.zombiesList.empty();
}

}  // namespace

// Each entry gives the dialog's name, the names of its parts and the name of the handler that
// closes it. That handler must also be in the table that BindHandlers reads.
void GameplayControls::AddDialogs() {
  UiSystem& ui = scene().ui();
  auto names = [](auto begin, auto end) { return std::vector<std::string>(begin, end); };
  ui.AddDialog(kQuitDialog[0], names(std::begin(kQuitDialog) + 1, std::end(kQuitDialog)),
               "HideQuitToMenu");
  ui.AddDialog(kStageInfo[0], names(std::begin(kStageInfo) + 1, std::end(kStageInfo)),
               "OnClickCancelStageInfo");
  // The list starts with the 3 frame parts after the dialog's own name, then takes 4 groups of 6
  // elements and the 6 of kBlowUp, 33 names in all.
  std::vector<std::string> upgrades =
      names(std::begin(kUpgradesFrame) + 1, std::end(kUpgradesFrame));
  for (const Fortification* group : kFortifications)
    upgrades.insert(upgrades.end(), group->elements.begin(), group->elements.end());
  // Entered for each building, although ShowUpgrades leaves this group hidden for a "survival"
  // building.
  upgrades.insert(upgrades.end(), kBlowUp.elements.begin(), kBlowUp.elements.end());
  ui.AddDialog(kUpgradesFrame[0], std::move(upgrades), "HideUpgrades");
  ui.AddDialog(kLoadingScreen, {}, "");
}

// ---- Build panel ----

void GameplayControls::OnClickBuildBank() { Build(kBank); }
void GameplayControls::OnClickBuildHospital() { Build(kHospital); }
void GameplayControls::OnClickBuildLab() { Build(kLab); }
void GameplayControls::OnClickBuildPolice() { Build(kPolice); }
void GameplayControls::OnClickBuildMilitary() { Build(kMilitary); }
void GameplayControls::OnClickBuildSurvival() { Build(kSurvival); }

void GameplayControls::Build(const BuildOffer& offer) {
  CityManager* c = city();
  if (!c) return;
  if (c->BuyBuilding(offer.kind) == PurchaseRefusal::NotEnoughGold) {
    UiAccess::SetText(scene(), "BuildInfoText", Message(&GameplayTranslate::notEnoughGoldText));
    return;
  }
  OnClickCancelBuild();
}

// Serves both the cancel button and a finished purchase. It lets the zombies move again and resets
// the camera's target before the panel goes.
void GameplayControls::OnClickCancelBuild() {
  if (CityManager* c = city()) c->LetZombieMovement();
  if (ControlInput* c = camera()) c->ResetCameraTargetPos();
  HideBuildCanvas();
}

// Only swaps the canvases and the camera's flags. The zombies and the camera's target are left to
// OnClickCancelBuild, so calling this alone does not release them.
void GameplayControls::HideBuildCanvas() {
  if (ControlInput* c = camera()) c->buildCanvasActive = false;
  UiAccess::SetCanvasByTag(scene(), "CanvasBuild", false);
  UiAccess::SetCanvasByTag(scene(), "CanvasControls", true);
  if (ControlInput* c = camera()) c->cannotTouch = false;
}

// ---- Upgrades dialog ----

void GameplayControls::ShowUpgrades() {
  CloseActionSets();
  for (const char* name : kUpgradesFrame) UiAccess::Show(scene(), name);
  CityManager* c = city();
  auto showGroup = [&](const Fortification& group) {
    for (const char* name : group.elements) UiAccess::Show(scene(), name);
    // The cost label shows the price the press will take.
    if (c) UiAccess::SetText(scene(), group.elements[4], std::to_string(c->*group.price));
  };
  for (const Fortification* group : kFortifications) showGroup(*group);
  SceneObject* selected = SelectedObject();
  if (!selected || selected->tag() != KindTag(kKindSurvival)) showGroup(kBlowUp);
}

// Hides the blow-up group whether or not it was shown. Otherwise it would stay visible from an
// earlier building when a "survival" building's dialog opens next.
void GameplayControls::HideUpgrades() {
  for (const char* name : kUpgradesFrame) UiAccess::Hide(scene(), name);
  for (const Fortification* group : kFortifications)
    for (const char* name : group->elements) UiAccess::Hide(scene(), name);
  for (const char* name : kBlowUp.elements) UiAccess::Hide(scene(), name);
}

void GameplayControls::OnClickBarricadsUpgrade() { Fortify(kBarricade); }
void GameplayControls::OnClickTowerUpgrade() { Fortify(kTower); }
void GameplayControls::OnClickTowerUpgradeFlames() { Fortify(kTowerFlames); }
void GameplayControls::OnClickTowerUpgradePlazma() { Fortify(kTowerPlazma); }

void GameplayControls::Fortify(const Fortification& fortification) {
  Building* b = SelectedBuilding();
  CityManager* c = city();
  if (!b || !c) return;
  switch (c->BuyDefence(*b, fortification.price, fortification.build)) {
    case PurchaseRefusal::None:
      break;
    case PurchaseRefusal::InfectedInside:
      UiAccess::SetText(scene(), "UpgradesInfoText",
                        Message(&GameplayTranslate::infectedsRemoveText));
      return;
    default:
      UiAccess::SetText(scene(), "UpgradesInfoText",
                        Message(&GameplayTranslate::notEnoughGoldText));
      return;
  }
  HideUpgrades();
  OnClickCancelBuilding();
}

void GameplayControls::OnClickPowerupBlowBuilding() {
  CityManager* c = city();
  if (!c) return;
  if (c->PowerUp("blow") == PurchaseRefusal::NotEnoughGold) {
    UiAccess::SetText(scene(), "UpgradesInfoText", Message(&GameplayTranslate::notEnoughGoldText));
    return;
  }
  HideUpgrades();
  OnClickCancelBuilding();
  if (SceneObject* building = SelectedObject())
    BlowUp(*building);
  else if (ControlInput* cam = camera())
    cam->pauseGame = false;
}

// Works from the pressed control, not from the selection: the control's parent is a holder and the
// holder's parent is the building. A press from elsewhere in the tree ends without effect, because
// the object found there must have a Building component.
void GameplayControls::OnClickBlowBuilding() {
  SceneObject* pressed = scene().ui().CurrentSelected();
  SceneObject* holder = pressed ? pressed->parent() : nullptr;
  SceneObject* building = holder ? holder->parent() : nullptr;
  if (building && building->Get<Building>()) BlowUp(*building);
}

void GameplayControls::BlowUp(SceneObject& building) {
  if (ControlInput* cam = camera()) cam->pauseGame = false;
  // Copies: the building is gone once it is blown up.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string name = building.name(), tag = building.tag();
  // From here on only the copied name and tag are used, and the city is told last which building
  // to remove.
  if (Building* b = building.Get<Building>()) b->BlowBuilding();
  if (CityManager* c = city()) c->DestroyBuilding(tag, name);
}

// ---- Destroy and abandon ----

void GameplayControls::OnClickDestroy() {
  SceneObject* selected = SelectedObject();
  Building* b = SelectedBuilding();
  CityManager* c = city();
  // SelectedBuilding goes through SelectedObject, so testing b also covers the use of selected
  // below.
  if (!b || !c) return;
  if (HoldsAnyone(*b)) {
    SetInfo(Message(&GameplayTranslate::buildingNotEmptyText));
    return;
  }
  // Copied because DestroyBuilding removes the object these strings belong to while it is still
  // using them.
  const std::string name = selected->name(), tag = selected->tag();
  c->DestroyBuilding(tag, name);
  if (ControlInput* cam = camera()) cam->ResetCamera();
  OnClickCancelBuilding();
}

void GameplayControls::OnClickAbandon() {
  Building* b = SelectedBuilding();
  CityManager* c = city();
  if (!b || !c) return;
  auto homeRoom = [&](int kind) { return c->GetMaxUnitsByTagActual(std::string(KindTag(kind))); };
  bool room = homeRoom(kKindSurvival) >= int(b->citizensList.size()) &&
              homeRoom(kKindMilitary) >= int(b->militaryList.size()) &&
              homeRoom(kKindPolice) >= int(b->policemanList.size());
  if (!room) {
    SetInfo(Message(&GameplayTranslate::noSpaceText));
    return;
  }
  b->Abandon();
}

// ---- Power-up panel ----

void GameplayControls::OnClickPowerups() {
  CityManager* c = city();
  if (c) c->RestrictZombieMovement();
  if (ControlInput* cam = camera()) cam->powerUpCanvasActive = true;
  // The prices are set before the canvas is shown, so the panel does not open with earlier ones.
  if (c) c->SetPowerUpPrices();
  if (ControlInput* cam = camera()) cam->cannotTouch = true;
  // A refusal from an earlier visit is not news any more.
  UiAccess::SetText(scene(), "PowerupsInfoText", "");
  UiAccess::SetCanvasByTag(scene(), "CanvasPowerups", true);
  UiAccess::SetCanvasByTag(scene(), "CanvasControls", false);
  CheckPowerUpStatus();
}

// Undoes what OnClickPowerups set: zombie movement, both camera flags and the two canvases. A new
// step added there needs its counterpart here.
void GameplayControls::OnClickCancelPowerups() {
  if (CityManager* c = city()) c->LetZombieMovement();
  if (ControlInput* cam = camera()) {
    cam->powerUpCanvasActive = false;
    cam->cannotTouch = false;
  }
  UiAccess::SetCanvasByTag(scene(), "CanvasPowerups", false);
  UiAccess::SetCanvasByTag(scene(), "CanvasControls", true);
}

// Only ever disables buttons, so it can be called repeatedly: when the panel opens and again after
// each purchase.
void GameplayControls::CheckPowerUpStatus() {
  CityManager* c = city();
  if (!c) return;
  for (const PowerUpLock& lock : kPowerUpLocks) {
    // Either flag is enough to lock the row, so buying the 3X of a pair greys out its 2X button as
    // well.
    if (!(c->*lock.used2) && !(c->*lock.used3)) continue;
    for (const char* button : lock.buttons)
      if (button) UiAccess::SetInteractable(scene(), button, false);
  }
}

void GameplayControls::OnClickPowerupMaxUnits2X() { BuyPowerUp(kMaxUnits2X); }
void GameplayControls::OnClickPowerupMaxUnits3X() { BuyPowerUp(kMaxUnits3X); }
// Despite the handler's name this buys the "cure2X" row, and the next one buys "gold2X"; neither
// touches the unit limit rows.
void GameplayControls::OnClickPowerupMaxUnits2XFasterCure() { BuyPowerUp(kCure2X); }
void GameplayControls::OnClickPowerupMaxUnits2XFasterGold() { BuyPowerUp(kGold2X); }
void GameplayControls::OnClickPowerupMaxUnits2XCitizensMoreDamage() {
  BuyPowerUp(kCitizensDamage2X);
}
void GameplayControls::OnClickPowerupMaxUnits3XCitizensMoreDamage() {
  BuyPowerUp(kCitizensDamage3X);
}

void GameplayControls::BuyPowerUp(const PowerUpOffer& offer) {
  CityManager* c = city();
  if (!c) return;
  if (c->PowerUp(offer.argument) == PurchaseRefusal::NotEnoughGold) {
    UiAccess::SetText(scene(), "PowerupsInfoText", Message(&GameplayTranslate::notEnoughGoldText));
    return;
  }
  UiAccess::SetText(scene(), "PowerupsInfoText", "");  // an earlier refusal no longer holds
  CheckPowerUpStatus();
}

// ---- Stage information and quit dialog ----

void GameplayControls::ShowStageInfo() {
  for (const char* name : kStageInfo) UiAccess::Show(scene(), name);
  // Must follow the loop, because the shade is worked out from what is shown at that moment.
  ShadeUnderDialogs();
}

void GameplayControls::HideStageInfo() {
  for (const char* name : kStageInfo) UiAccess::Hide(scene(), name);
  ShadeUnderDialogs();
}

// The state is read from the dialogs instead of being counted, so closing the stage information
// while the quit dialog is open keeps the shade. The upgrades dialog has no part in it.
void GameplayControls::ShadeUnderDialogs() {
  bool open =
      UiAccess::IsShown(scene(), "QuitDialog") || UiAccess::IsShown(scene(), "StageInfoDialog");
  UiAccess::SetShown(scene(), kDialogShade, open);
}

// Pauses the city and raises two camera flags along with the dialog. HideQuitToMenu must take back
// all three, or the city would stay paused after a "no".
void GameplayControls::ShowQuitToMenu() {
  ControlInput* cam = camera();
  if (cam) cam->quitCanvasActive = true;
  if (CityManager* c = city()) c->PauseGame();
  if (cam) cam->quitDialog = true;
  for (const char* name : kQuitDialog) UiAccess::Show(scene(), name);
  ShadeUnderDialogs();
}

void GameplayControls::HideQuitToMenu() {
  ControlInput* cam = camera();
  if (cam) cam->quitCanvasActive = false;
  if (CityManager* c = city()) c->ResumeGame();
  if (cam) cam->quitDialog = false;
  for (const char* name : kQuitDialog) UiAccess::Hide(scene(), name);
  ShadeUnderDialogs();
}

void GameplayControls::OnClickMenu() { LeaveLevel(kMenuScene); }

// Restarting loads the city scene again, so it saves and leaves just as going to the menu does.
void GameplayControls::OnClickRestart() { LeaveLevel(kCityScene); }

// The order matters: resources are saved before the flush so that it covers whatever the save put
// into the store, and the scene changes last, while the city can still be reached.
void GameplayControls::LeaveLevel(int sceneIndex) {
  if (CityManager* c = city()) c->SaveResources();
  game().prefs.Flush();
  game().LoadScene(sceneIndex);
}

}  // namespace mf
