// The end-of-level screen: victory and defeat, the claims of the bonus and the success buttons.

#include <algorithm>

#include "campaign/LevelParameters.h"
#include "campaign/SceneNumbers.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Scene.h"
#include "services/AppReview.h"
#include "services/RewardedAdController.h"
#include "store/PrefKeys.h"
#include "ui/FinishTextAnimation.h"
#include "ui/GameplayControls.h"
#include "ui/StarRow.h"
#include "ui/Tutorial.h"
#include "ui/UiAccess.h"

namespace mf {

namespace {

const char* const kSuccessButtons[] = {"ButtonRestart", "ButtonMenu"};
// Offered after the tutorial level only: the button and its caption.
const char* const kRestartTutorialParts[] = {GameplayControls::kRestartTutorialButton,
                                             "RestartTutorialText"};
// Offered after a won campaign level that has a next one.
const char* const kNextLevelButton = "ButtonNextLevel";
const char* const kClaimElements[] = {
    "ButtonClaimDefault", "ButtonClaimDouble",      "TextClaimDefault",     "TextClaimDouble",
    "TextClaimDoubleAd",  "ImageCoinsClaimDefault", "ImageCoinsClaimDouble"};
// Panels and dialogs that must not stay open, or be reached, under the end screen.
const char* const kPanelCanvasTags[] = {"CanvasBuilding", "CanvasControls", "CanvasBuild",
                                        "CanvasPowerups"};
const char* const kDialogs[] = {
    "QuitDialog",          "QuitYesButton",  "QuitNoButton",         "QuitText",
    "StageInfoDialog",     "StageDataImage", "CloseStageInfoButton", "CloseStageInfoText",
    "StageDescHeaderText", "StageDescText",  "DialogShade"};

}  // namespace

void GameplayControls::ShowWin() {
  int plays = game().prefs.GetInt(std::string(PrefKeys::kPlayClicked));
  // The review prompt is asked for on the wins after the 4th, 6th, 8th ... press of Play.
  if (plays >= 3 && plays % 2 == 0) {
    if (auto* review = gameObject().Get<AppReview>()) review->Review();
  }
  ShowEndScreen(true);
}

void GameplayControls::ShowGameOver() { ShowEndScreen(false); }

void GameplayControls::LevelSetUp() {
  HideBuildingCanvas();
  CheckPowerUpStatus();
}

void GameplayControls::LevelEnded(bool won, const LevelTally& t) {
  if (won)
    ShowWin();
  else
    ShowGameOver();
  if (FinishTextAnimation* animation = tally())
    animation->StartAnimation(t.kills, t.unitsTrained, t.populationChange, t.score, t.buildings);
}

void GameplayControls::ShowEndScreen(bool won) {
  for (const char* tag : kPanelCanvasTags) UiAccess::SetCanvasByTag(scene(), tag, false);
  for (const char* name : kDialogs) UiAccess::Hide(scene(), name);
  UiAccess::SetCanvasByName(scene(), "CanvasMain", false);
  UiAccess::SetCanvasByName(scene(), "CanvasWin", true);
  // After a defeat the level can be restarted at once; after a victory only once claimed.
  UiAccess::SetShown(scene(), "ButtonRestart", !won);
  UiAccess::SetShown(scene(), "DefeatText", !won);
  UiAccess::SetShown(scene(), "WinText", won);
  if (SceneObject* row = UiAccess::Element(scene(), kResultStarsName)) {
    const CityManager* c = city();
    StarRow::Show(*row, kResultStarStem, won && c ? c->levelStars : 0);
  }
}

void GameplayControls::OnClickClaim() {
  if (FinishTextAnimation* t = tally()) t->SaveGold();
  ShowSuccessButtons();
}

void GameplayControls::OnClickClaimDouble() {
  RewardedAdController* ads = RewardedAdController::Of(scene());
  if (!ads || !ads->CanShowAd()) return;
  // The reward doubles the bonus, stores it and shows the success buttons; the video is spent
  // either way, and without the reward the plain claim is still there.
  ads->ShowAd(RewardedAdController::kRewardDoubleGold);
  if (FinishTextAnimation* t = tally()) t->SetUnLoadedImage();
}

void GameplayControls::RewardGranted(int type) {
  if (type != RewardedAdController::kRewardDoubleGold) return;
  if (FinishTextAnimation* t = tally()) {
    t->DoubleGold();
    t->SaveGold();
  }
  ShowSuccessButtons();
}

void GameplayControls::ShowSuccessButtons() {
  for (const char* name : kSuccessButtons) UiAccess::Show(scene(), name);
  Tutorial* t = tutorial();
  for (const char* name : kRestartTutorialParts)
    UiAccess::SetShown(scene(), name, t && t->tutorialLevel);
  UiAccess::SetShown(scene(), kNextLevelButton, HasNextLevel());
  for (const char* name : kClaimElements) UiAccess::Hide(scene(), name);
}

void GameplayControls::HideSuccessButtons() {
  for (const char* name : kSuccessButtons) UiAccess::Hide(scene(), name);
  for (const char* name : kRestartTutorialParts) UiAccess::Hide(scene(), name);
  UiAccess::Hide(scene(), kNextLevelButton);
  for (const char* name : kClaimElements) UiAccess::Show(scene(), name);
}

bool GameplayControls::HasNextLevel() const {
  const CityManager* c = city();
  const Tutorial* t = tutorial();
  const PreferencesStore& prefs = game().prefs;
  const int next = prefs.GetInt(PrefKeys::kCurrentMission) + 1;
  return c && c->outcome == LevelOutcome::Won && !(t && t->tutorialLevel) &&
         next < std::min(OpenLevelCount(prefs), kCampaignLevelCount);
}

void GameplayControls::OnClickNextLevel() {
  if (!HasNextLevel()) return;
  GameContext& g = game();
  if (CityManager* c = city()) c->SaveResources();
  LevelParameters next =
      WritePlayParametersForLevel(g.prefs, g.random, g.prefs.GetInt(PrefKeys::kCurrentMission) + 1);
  if (g.services.analytics) g.services.analytics->LevelStart(next.levelIndex);
  g.prefs.Flush();
  g.LoadScene(kCityScene);
}

}  // namespace mf
