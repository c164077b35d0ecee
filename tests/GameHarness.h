#pragma once
// The base of every headless test harness: an in-memory store, a device, and the game on them.

#include "platform/Game.h"

namespace mf::testing {

struct GameHarness {
  MemoryPreferences prefs;
  Device device;
  Game game{prefs, device};
};

}  // namespace mf::testing
