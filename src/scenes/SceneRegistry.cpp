/*
 * Ties each scene number to its builder; the lambdas hold their own copy of `assets`, so the
 * caller's may go away.
 */
#include "scenes/SceneRegistry.h"

#include "platform/Game.h"

namespace mf {

void RegisterScenes(Game& game, const Assets& assets) {
  game.RegisterScene(kMenuScene, [assets](Scene& scene) { BuildMenuScene(scene, assets); });
  game.RegisterScene(kCityScene, [assets](Scene& scene) { BuildCityScene(scene, assets); });
}

}  // namespace mf
