#pragma once
// --scene city --level L: writes the level's parameters into the store the way the menu's Play
// does, so the city scene can start directly.

namespace mf {

class PreferencesStore;
class Random;

// Selects campaign level number `levelNumber` (1 .. 100) and writes what Play writes for it,
// drawing from `random` as Play does. A store without carried resources first gets the first-run
// ones, so a fresh direct start does not begin with nothing to spend.
void PrepareCityLaunch(PreferencesStore& prefs, Random& random, int levelNumber);

}  // namespace mf
