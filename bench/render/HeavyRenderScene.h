#pragma once
// The heaviest city the game draws, for the render benchmark: a 10 x 10 city of full-height
// buildings past its calibration, with no zombies of its own leaving (the scene brings 2000
// walkers of its own, so the count stays fixed), and ten towers turning to the nearest walker and
// firing. Step() moves the walkers and fires the towers once a frame, before the game's frame.

#include <vector>

#include "platform/Math.h"

namespace mf {

class Game;
class SceneObject;

class HeavyRenderScene {
 public:
  static constexpr int kSquares = 10;
  static constexpr int kFigures = 2000;
  static constexpr int kTowers = 10;

  // Writes the level into the game's store; call before the city scene is loaded.
  static void WriteLevel(Game& game, int qualityLevel);
  // Adds the walkers and the towers to the loaded city scene.
  explicit HeavyRenderScene(Game& game);
  void Step(float dt);
  int figures() const { return int(walkers_.size()); }
  int towers() const { return int(towers_.size()); }

 private:
  struct Walker {
    SceneObject* object;
    Vec3 direction;
  };
  void AddWalkers();
  void AddTowers();
  void FireTowers();

  Game& game_;
  std::vector<Walker> walkers_;
  std::vector<SceneObject*> towers_;
};

}  // namespace mf
