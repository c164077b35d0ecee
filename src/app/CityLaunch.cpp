#include "app/CityLaunch.h"

#include "campaign/LevelParameters.h"
#include "platform/Preferences.h"
#include "store/PrefKeys.h"

namespace mf {

void PrepareCityLaunch(PreferencesStore& prefs, Random& random, int levelNumber) {
  prefs.SetInt(PrefKeys::kCurrentTutorialLvl, 0);  // a campaign level, never the tutorial's city
  WritePlayParametersForLevel(prefs, random, levelNumber - 1);
}

}  // namespace mf
