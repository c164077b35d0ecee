#pragma once
// One column of a campaign-map marker. It rises along its own z axis to `maxScale` times its
// start height while `increasing`, and sinks back to its start height while `decreasing`, at 1.5
// scale units per second; rising takes precedence over sinking. x and y scales never change.

#include "platform/Component.h"

namespace mf {

class MapCube final : public ComponentOf<MapCube> {
 public:
  static constexpr float kSpeed = 1.5f;  // z scale units per second

  bool increasing = false;
  bool decreasing = false;
  float maxScale = 1;  // growth factor, given by the scene
  float initScaleZ = 0;
  float maxScaleZ = 0;

  void Start() override;
  void Update() override;

  void SetIncrease() { increasing = true; }
  void SetDecrease() { decreasing = true; }
};

}  // namespace mf
