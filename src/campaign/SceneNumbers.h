#pragma once
// The game's two scenes by number: 0, the menu with the campaign map, and 1, the city. The rules
// and the interface load them by these numbers; scenes/SceneRegistry builds them.

namespace mf {

constexpr int kMenuScene = 0;
constexpr int kCityScene = 1;

}  // namespace mf
