#pragma once
// --scene city --level L: writes the level's parameters into the store the way the menu's Play
// does, so the city scene can start directly.

namespace mf {

class PreferencesStore;
class Random;

// Selects campaign level number `levelNumber` (1 .. 100) and writes what Play writes for it,
// drawing from `random` as Play does. The store has had its first-run set-up before (see
// Application::Prepare), so a fresh direct start has the first-run resources to spend.
void PrepareCityLaunch(PreferencesStore& prefs, Random& random, int levelNumber);

}  // namespace mf
