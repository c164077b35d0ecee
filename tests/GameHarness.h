#pragma once
// The base of every headless test harness: an in-memory store, a device, and the game on them.

#include "platform/Game.h"

namespace mf::testing {

struct GameHarness {
  GameHarness() = default;
  // `store`: the preferences the game uses instead of the harness's own in-memory ones.
  explicit GameHarness(PreferencesStore* store) : game(store ? *store : prefs, device) {}

  MemoryPreferences prefs;
  Device device;
  Game game{prefs, device};
};

}  // namespace mf::testing
