/*
 * Moves the z scale by one frame's step while a flag is up and drops the flag on the first frame
 * that finds the limit reached, so the scale can pass the limit by up to one step. With both flags
 * up, the sinking waits until the rise has ended.
 */
#include "menu/MapCube.h"

#include "platform/Game.h"
#include "platform/SceneObject.h"

namespace mf {

void MapCube::Start() {
  initScaleZ = gameObject().localScale.z;
  maxScaleZ = initScaleZ * maxScale;
}

void MapCube::Update() {
  float& z = gameObject().localScale.z;
  const float step = kSpeed * game().clock.deltaTime;
  if (increasing) {
    if (z < maxScaleZ) {
      z += step;
    } else {
      increasing = false;
    }
  } else if (decreasing) {
    if (z > initScaleZ) {
      z -= step;
    } else {
      decreasing = false;
    }
  }
}

}  // namespace mf
