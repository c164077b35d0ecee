#include "ui/FinishTextAnimation.h"

#include <cmath>

#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "services/RewardedAdController.h"
#include "store/PrefKeys.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

void Show(Text* label, long long value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

void FinishTextAnimation::Awake() {
  const Scene& s = scene();
  killsText = UiAccess::LabelOf(s, kKillsLabel);
  unitsText = UiAccess::LabelOf(s, kUnitsLabel);
  populationText = UiAccess::LabelOf(s, kPopulationLabel);
  buildingsText = UiAccess::LabelOf(s, kBuildingsLabel);
  bonusText = UiAccess::LabelOf(s, kBonusLabel);
  goldText = UiAccess::LabelOf(s, kGoldLabel);
}

void FinishTextAnimation::StartAnimation(int kills, int unitsTrained, int citizens, int bonus,
                                         int buildingsBonus) {
  killsOverall = kills;
  unitsOverall = unitsTrained;
  populationOverall = citizens;
  buildingsOverall = buildingsBonus;
  bonusOverall = bonus;
  populationIncrease = citizens >= 0;
  UiAccess::SetText(scene(), "PopulationStatsZeroValueText", populationIncrease ? "" : "(0)");
  killsActual = unitsActual = populationActual = bonusActual = buildingsActual = 0;
  animationIsActive = true;
  killsAnimActive = true;
  unitsTrainedAnimActive = populationAnimActive = buildingsAnimActive = false;
  bonusAnimActive = goldAnimActive = false;
  // The gold row counts up from the gold the player holds now to what the claim will leave.
  auto* city = gameObject().Get<CityManager>();
  const float held = city ? city->gold : 0;
  goldActual = WholePart(held);
  goldOverall = WholePart(double(bonus) + double(held));
  for (Text* label : {killsText, unitsText, populationText, bonusText, buildingsText})
    Show(label, 0);
  daugiklis = bonusOverall <= 999 ? 3 : 2;
  bonusStatic = bonusOverall;
  UiAccess::SetText(scene(), "TextClaimDefault", std::to_string(bonus));
  UiAccess::SetText(scene(), "TextClaimDouble",
                    std::to_string(daugiklis) + "x" + std::to_string(bonus));
  // The double claim is offered only while a video is ready to be watched.
  RewardedAdController* ads = RewardedAdController::Of(scene());
  if (ads && ads->CanShowAd())
    SetLoadedImage();
  else
    SetUnLoadedImage();
}

bool FinishTextAnimation::Advance(long long& actual, long long overall, int step, Text* label) {
  actual += step;
  if (actual < overall) {
    Show(label, actual);
    return false;
  }
  Show(label, overall);
  return true;
}

bool FinishTextAnimation::AdvanceDown(long long& actual, long long overall, int step, Text* label) {
  actual -= step;
  if (actual > overall) {
    Show(label, actual);
    return false;
  }
  Show(label, overall);
  return true;
}

// The steps are per call, not per second, so a row of 500 in steps of 5 takes 100 updates.
void FinishTextAnimation::Update() {
  if (!animationIsActive) return;
  if (killsAnimActive) {
    if (Advance(killsActual, killsOverall, 5, killsText)) {
      killsAnimActive = false;
      unitsTrainedAnimActive = true;
    }
  } else if (unitsTrainedAnimActive) {
    if (Advance(unitsActual, unitsOverall, 5, unitsText)) {
      unitsTrainedAnimActive = false;
      populationAnimActive = true;
    }
  } else if (populationAnimActive) {
    bool done = populationIncrease
                    ? Advance(populationActual, populationOverall, 5, populationText)
                    : AdvanceDown(populationActual, populationOverall, 5, populationText);
    if (done) {
      populationAnimActive = false;
      buildingsAnimActive = true;
    }
  } else if (buildingsAnimActive) {
    if (Advance(buildingsActual, buildingsOverall, 1, buildingsText)) {
      buildingsAnimActive = false;
      bonusAnimActive = true;
    }
  } else if (bonusAnimActive) {
    if (Advance(bonusActual, bonusOverall, 5, bonusText)) {
      bonusAnimActive = false;
      goldAnimActive = true;
    }
  } else if (goldAnimActive) {
    if (Advance(goldActual, goldOverall, 5, goldText)) {
      goldAnimActive = false;
      animationIsActive = false;
    }
  }
}

void FinishTextAnimation::DoubleGold() {
  goldOverall += static_cast<long long>(bonusStatic) * (daugiklis - 1);
  bonusStatic *= daugiklis;
  if (animationIsActive) return;  // the gold row has yet to count up to its new end
  animationIsActive = goldAnimActive = true;
}

void FinishTextAnimation::SaveGold() {
  // Pays from bonusStatic and not from the counted number, so claiming before the animation ends
  // still gives the full amount.
  if (auto* city = gameObject().Get<CityManager>()) city->AddGold(float(bonusStatic));
}

void FinishTextAnimation::SetLoadedImage() { SetClaimDoubleLook(revwardedVideoSprite, true); }

void FinishTextAnimation::SetUnLoadedImage() { SetClaimDoubleLook(disabledVideoSprite, false); }

void FinishTextAnimation::SetClaimDoubleLook(const std::string& sprite, bool interactable) {
  SceneObject* button = UiAccess::Element(scene(), "ButtonClaimDouble");
  if (!button) return;
  // The look is the button's icon when it has one, else the button's own image.
  Image* look = UiAccess::ButtonIcon(*button);
  if (!look) look = button->Get<Image>();
  if (look) look->sprite = sprite;
  if (auto* b = button->Get<Button>()) b->interactable = interactable;
}

}  // namespace mf
