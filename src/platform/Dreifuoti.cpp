#include "platform/Dreifuoti.h"

#include <cmath>

#include "platform/Game.h"
#include "platform/SceneObject.h"

namespace mf {

void Dreifuoti::Update() {
  const float s = std::sin(game().clock.now * dreifavimoGreitis) / dreifavimoDiapazonas;
  if (dreifavimoKryptis == "x") {
    gameObject().TranslateLocal({s, 0, 0});
  } else if (dreifavimoKryptis == "y") {
    gameObject().TranslateLocal({0, s, 0});
  } else if (dreifavimoKryptis == "z") {
    gameObject().TranslateLocal({0, 0, s});
  }
}

}  // namespace mf
