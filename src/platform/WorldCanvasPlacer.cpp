#include "platform/WorldCanvasPlacer.h"

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"

namespace mf {

namespace {

// A canvas hangs on a 3D object when some ancestor exists and none of them is an interface element.
bool HangsOnWorldObject(const SceneObject& o) {
  if (!o.parent()) return false;
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p->isUiElement()) return false;
  return true;
}

}  // namespace

void WorldCanvasPlacer::Place(Scene& scene, Vec2 screenSize) {
  SceneObject* holder = scene.FindWithTag("MainCamera");
  const Camera* camera = holder ? holder->Get<Camera>() : nullptr;
  if (!camera) return;
  float scale = scene.ui().ScaleOf(screenSize);
  if (scale <= 0) return;
  for (SceneObject* o : scene.ui().Elements()) {
    if (o->destroyed() || !o->Get<Canvas>() || !HangsOnWorldObject(*o)) continue;
    auto* rect = o->Get<RectTransform>();
    if (!rect || !o->ActiveInHierarchy()) continue;
    Vec3 at = camera->WorldToScreenPoint(o->position(), screenSize);
    rect->anchor = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->stretch = false;
    // Behind the camera, or under the ground where templates wait to be copied, a display is not
    // seen (the ground would hide it), so it goes off the screen.
    bool visible = at.z > camera->nearClip && o->position().y >= 0;
    rect->offset = visible ? Vec2{at.x / scale, at.y / scale} : Vec2{-100000, -100000};
  }
}

}  // namespace mf
