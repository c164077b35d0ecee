// The tutorial's buttons: got it, skip, and playing the tutorial level again.

#include "platform/Game.h"
#include "platform/Scene.h"
#include "store/PrefKeys.h"
#include "ui/GameplayControls.h"
#include "ui/Tutorial.h"

namespace mf {

Tutorial* GameplayControls::tutorial() const { return gameObject().Get<Tutorial>(); }

void GameplayControls::OnClickNextStepTutorial() {
  if (Tutorial* t = tutorial()) t->NextStep();
}

void GameplayControls::OnClickSkipTutorial() {
  game().prefs.SetInt(PrefKeys::kCurrentTutorialLvl, 0);
  if (Tutorial* t = tutorial()) t->SkipTutorial();
}

void GameplayControls::OnClickRestartTutorial() {
  if (Tutorial* t = tutorial()) t->PrepareTutorial();
  OnClickRestart();
  // After the save of the restart, which clears them: the reloaded city is the tutorial level,
  // with its own buildings, and the tutorial is pending again.
  PreferencesStore& prefs = game().prefs;
  prefs.SetInt(PrefKeys::kCurrentTutorialLvl, 1);
  prefs.SetInt(PrefKeys::kLvlActual, PrefKeys::kFirstRunLvlActual);
  prefs.SetInt(PrefKeys::kTutorialCompleted, 0);
  prefs.SetInt(PrefKeys::kCurrentMission, 0);
  prefs.Flush();
}

}  // namespace mf
