#include "app/CityLaunch.h"

#include "menu/LevelParameters.h"
#include "platform/Preferences.h"
#include "store/PrefKeys.h"

namespace mf {

void PrepareCityLaunch(PreferencesStore& prefs, Random& random, int levelNumber) {
  if (!prefs.HasKey(PrefKeys::kGoldActual))
    prefs.SetFloat(PrefKeys::kGoldActual, PrefKeys::kFirstRunGold);
  if (!prefs.HasKey(PrefKeys::kCureActual))
    prefs.SetFloat(PrefKeys::kCureActual, PrefKeys::kFirstRunCure);
  if (!prefs.HasKey(PrefKeys::kBlueActual))
    prefs.SetFloat(PrefKeys::kBlueActual, PrefKeys::kFirstRunBlue);
  WritePlayParametersForLevel(prefs, random, levelNumber - 1);
}

}  // namespace mf
