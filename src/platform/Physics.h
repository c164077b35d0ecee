#pragma once
// Colliders on layers, ray casts against a layer mask, and trigger volumes that report objects
// entering and leaving them. An object that is removed or deactivated while inside a trigger is
// reported as leaving it, so no component keeps an object that is gone.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace mf {

class Scene;
class SceneObject;

enum class ColliderShape { Box, Sphere };

// A box (centre and size in the object's own space, turned and scaled with it) or a sphere
// (centre and radius, scaled by the largest axis of the object's scale).
struct Collider final : ComponentOf<Collider> {
  Collider() { SkipFrameSteps(); }
  ColliderShape shape = ColliderShape::Box;
  Vec3 center;
  Vec3 size = Vec3::One();
  float radius = 0.5f;
  bool isTrigger = false;
  // Enters the collider in its scene's physics world, which keeps it until its object goes.
  void Awake() override;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

struct RaycastHit {
  SceneObject* object = nullptr;
  Vec3 point;
  float distance = 0;
};

constexpr int LayerMask(int layer) { return 1 << layer; }

// The nearest enabled, non-trigger collider hit on a layer in `layerMask` within `maxDistance`.
std::optional<RaycastHit> Raycast(const Scene& scene, Ray ray, float maxDistance, int layerMask);

// Whether two colliders overlap in the world.
bool Overlaps(const Collider& a, const Collider& b);

class PhysicsWorld {
 public:
  // Every collider attached to or copied into the scene; removed ones leave in ForgetRemoved.
  void Register(Collider& collider) { colliders_.push_back(&collider); }
  // Frame-loop step: compares this frame's overlaps of triggers with other colliders against the
  // last frame's and calls OnTriggerEnter / OnTriggerExit on the components of both objects.
  void UpdateTriggers(Scene& scene);
  // Called before removed objects are deleted: ends their pairs and tells the survivors.
  void ForgetRemoved();

 private:
  using Key = std::pair<unsigned long long, unsigned long long>;  // (trigger, other) serials
  using Pairs = std::map<Key, std::pair<SceneObject*, SceneObject*>>;
  static void Notify(SceneObject& a, SceneObject& b, bool enter);
  Pairs inside_;
  std::vector<Collider*> colliders_;
};

}  // namespace mf
