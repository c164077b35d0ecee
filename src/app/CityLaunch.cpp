#include "app/CityLaunch.h"

namespace mf {

void PrepareCityLaunch(PreferencesStore&, int) {}

}  // namespace mf
