#pragma once
// The parameters a city level starts from, as the menu writes them into the store: shared by the
// city tests and the benchmarks, which open the real city scene on an in-memory store.

#include "platform/Preferences.h"
#include "store/PrefKeys.h"

namespace mf::testing {

struct LevelSetup {
  int squaresSize = 5;
  int difficulty = 3;
  float delayMin = 1, delayMax = 5;
  float survivorTime = 8;
  float gold = 3000, cure = 200, blue = 200;
  bool qualityTested = true;
  bool tutorial = false;

  void WriteTo(PreferencesStore& prefs) const {
    prefs.SetInt(PrefKeys::kSquaresSize, squaresSize);
    prefs.SetInt(PrefKeys::kDifficulty, difficulty);
    prefs.SetFloat(PrefKeys::kSendEnemyTimeDelayMin, delayMin);
    prefs.SetFloat(PrefKeys::kSendEnemyTimeDelayMax, delayMax);
    prefs.SetFloat(PrefKeys::kNewSurvivalUnitTime, survivorTime);
    prefs.SetFloat(PrefKeys::kGoldActual, gold);
    prefs.SetFloat(PrefKeys::kCureActual, cure);
    prefs.SetFloat(PrefKeys::kBlueActual, blue);
    prefs.SetInt(PrefKeys::kQualityTested, qualityTested ? 1 : 0);
    prefs.SetInt(PrefKeys::kQsLevel, 3);
    prefs.SetInt(PrefKeys::kCurrentTutorialLvl, tutorial ? 1 : 0);
  }
};

}  // namespace mf::testing
