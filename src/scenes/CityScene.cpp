#include "platform/Scene.h"
#include "scenes/LayoutLoader.h"
#include "scenes/SceneRegistry.h"

namespace mf {

void BuildCityScene(Scene& scene, const Assets& assets) {
  auto folder = assets.dataDir / "city";
  if (std::filesystem::is_directory(folder)) LoadLayoutFolder(scene, folder);
}

}  // namespace mf
