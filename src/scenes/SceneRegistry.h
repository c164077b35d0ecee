#pragma once
// The game's two scenes: 0, the menu with the campaign map, and 1, the city.

#include <filesystem>

#include "campaign/SceneNumbers.h"

namespace mf {

class Game;
class Scene;

struct Assets {
  std::filesystem::path dataDir;  // holds menu/ and city/ layout folders and the texts, text/
};

void RegisterScenes(Game& game, const Assets& assets);

// Each scene's builder: its templates, materials, controller objects and layout.
void BuildMenuScene(Scene& scene, const Assets& assets);
void BuildCityScene(Scene& scene, const Assets& assets);

}  // namespace mf
