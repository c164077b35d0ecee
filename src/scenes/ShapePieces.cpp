/*
 * Creates a scene object, places and scales it locally, and gives it a mesh renderer. The material
 * is kept as a pointer and may be null, as for marker pieces.
 */
#include "scenes/ShapePieces.h"

#include "platform/Scene.h"

namespace mf {

SceneObject& AddShape(Scene& scene, SceneObject* parent, const std::string& name, MeshShape shape,
                      const Material* material, Vec3 position, Vec3 scale) {
  SceneObject& o = scene.Create(name, parent);
  o.localPosition = position;
  o.localScale = scale;
  auto& renderer = o.Add<MeshRenderer>();
  renderer.mesh = shape;
  renderer.material = material;
  return o;
}

}  // namespace mf
