#pragma once
// --scene city --level L: writes the level's parameters into the store the way the menu's Play
// does, so the city scene can start directly.

namespace mf {

class PreferencesStore;

void PrepareCityLaunch(PreferencesStore& prefs, int levelNumber);

}  // namespace mf
