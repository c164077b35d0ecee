#pragma once
// A hold on a scene object that may be removed while it is held. It keeps the object's name and
// creation serial and finds the object again through the scene, so neither a removed object nor a
// newer one that took over its name is ever reached through it.

#include <string>

#include "platform/Scene.h"

namespace mf {

struct ObjectRef {
  std::string name;
  unsigned long long serial = 0;

  ObjectRef() = default;
  explicit ObjectRef(const SceneObject& object) : name(object.name()), serial(object.serial()) {}

  bool empty() const { return serial == 0; }
  // The object itself while it is still in the scene, otherwise nullptr.
  SceneObject* Resolve(const Scene& scene) const {
    if (empty()) return nullptr;
    SceneObject* found = scene.Find(name);
    return found && found->serial() == serial ? found : nullptr;
  }
};

}  // namespace mf
