#include "platform/Scene.h"
#include "scenes/LayoutLoader.h"
#include "scenes/SceneRegistry.h"

namespace mf {

void BuildMenuScene(Scene& scene, const Assets& assets) {
  auto folder = assets.dataDir / "menu";
  if (std::filesystem::is_directory(folder)) LoadLayoutFolder(scene, folder);
}

}  // namespace mf
