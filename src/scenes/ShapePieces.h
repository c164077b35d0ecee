#pragma once
// The one way scene data makes a piece of a model: a child object drawn as a simple shape with a
// material, placed and scaled in its parent (or in the world without one).

#include <string>

#include "platform/Math.h"
#include "platform/Renderers.h"

namespace mf {

class Scene;
class SceneObject;

SceneObject& AddShape(Scene& scene, SceneObject* parent, const std::string& name, MeshShape shape,
                      const Material* material, Vec3 position, Vec3 scale);

}  // namespace mf
