/*
 * Copies only the camera's yaw and zeroes pitch and roll, so the bar stays upright.
 */
#include "streets/HealthBar.h"

#include "platform/Scene.h"

namespace mf {

void HealthBar::LateUpdate() {
  SceneObject* camera = scene().FindWithTag("MainCamera");
  if (!camera) return;
  gameObject().SetEulerAngles({0, camera->eulerAngles().y, 0});
}

}  // namespace mf
