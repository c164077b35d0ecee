#pragma once
// A building or empty lot the city camera's selection ray can hit: a 40-unit box standing at `at`
// on the selectable layer.

#include "platform/Physics.h"
#include "platform/Scene.h"
#include "ui/ControlInput.h"

namespace mf::testing {

inline SceneObject& AddSelectable(Scene& s, const char* name, const char* tag, Vec3 at) {
  SceneObject& o = s.Create(name);
  o.SetTag(tag);
  o.layer = ControlInput::kSelectableLayer;
  o.SetPosition(at);
  auto& box = o.Add<Collider>();
  box.center = {0, 20, 0};
  box.size = {40, 40, 40};
  return o;
}

}  // namespace mf::testing
