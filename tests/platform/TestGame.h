#pragma once
// A headless game with an in-memory store and a scene built by the test.

#include <functional>

#include "GameHarness.h"
#include "platform/Game.h"

namespace mf::testing {

struct TestGame : GameHarness {
  // Builds scene 0 with `build` and makes it current.
  Scene& Load(std::function<void(Scene&)> build) {
    game.RegisterScene(0, [build](Scene& s) { build(s); });
    game.LoadSceneNow(0);
    return *game.scene();
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) game.Frame(dt);
  }
};

}  // namespace mf::testing
