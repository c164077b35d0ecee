#pragma once
// Bobs its object back and forth along one of its own axes: every frame the object moves by
// sin(now * dreifavimoGreitis) / dreifavimoDiapazonas units along the axis named by
// dreifavimoKryptis ("x", "y" or "z"; any other text keeps it still). The step is added per frame,
// so the extent of the motion follows the frame rate.

#include <string>

#include "platform/Component.h"

namespace mf {

class Dreifuoti final : public ComponentOf<Dreifuoti> {
 public:
  float dreifavimoGreitis = 5;       // angular speed of the sine
  float dreifavimoDiapazonas = 200;  // divisor of the sine
  std::string dreifavimoKryptis = "y";

  void Update() override;
};

}  // namespace mf
