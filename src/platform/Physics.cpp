/*
 * Casts rays against a scene's colliders and tells objects when they enter or leave a trigger.
 * Colliders join the world through Awake. UpdateTriggers splits the live ones into triggers and
 * solids, tests each trigger against each solid, first by loose bounds and then exactly, and
 * compares the pairs found with those in inside_ to see who came and who left. Both inside_ and
 * colliders_ hold bare pointers, so ForgetRemoved has to run before removed objects are deleted.
 */
#include "platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Scene.h"

namespace mf {

namespace {

bool IsLive(const Collider& c) { return c.IsActiveAndEnabled() && !c.gameObject().destroyed(); }

// Ray against a box in the collider object's space (slab test).
std::optional<float> RayBox(const Collider& c, Ray ray) {
  const SceneObject& o = c.gameObject();
  Vec3 localOrigin = o.InverseTransformPoint(ray.origin);
  // Transforming a second point keeps the object's scale in dir. For a unit box scaled by 2 and an
  // origin 5 away along x, the local origin is 2.5 and dir is 0.5 long, so the near face lies at
  // (2.5 - 0.5) / 0.5 = 4 world units.
  Vec3 localAhead = o.InverseTransformPoint(ray.origin + ray.direction);
  Vec3 dir = localAhead - localOrigin;  // one world unit along the ray, in local units
  Vec3 lo = c.center - c.size * 0.5f, hi = c.center + c.size * 0.5f;
  // Starting at 0 makes a ray from inside the box hit at distance 0 and rules out boxes behind the
  // origin.
  float tMin = 0, tMax = 1e30f;
  const float o3[3] = {localOrigin.x, localOrigin.y, localOrigin.z};
  const float d3[3] = {dir.x, dir.y, dir.z};
  const float lo3[3] = {lo.x, lo.y, lo.z}, hi3[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these two faces can only hit if it starts between them; dividing by its
    // near-zero step would give huge values or nan.
    if (std::fabs(d3[i]) < 1e-12f) {
      if (o3[i] < lo3[i] || o3[i] > hi3[i]) return std::nullopt;
      continue;
    }
    float t1 = (lo3[i] - o3[i]) / d3[i], t2 = (hi3[i] - o3[i]) / d3[i];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  return tMin;  // in world units, since dir spans one world unit
}

float WorldRadius(const Collider& c) {
  Vec3 s = c.gameObject().LossyScale();
  return c.radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

std::optional<float> RaySphere(const Collider& c, Ray ray) {
  Vec3 centre = c.gameObject().TransformPoint(c.center);
  float r = WorldRadius(c);
  Vec3 m = ray.origin - centre;
  float b = Dot(m, ray.direction), cc = Dot(m, m) - r * r;
  // The origin is outside and the ray heads away from the centre. This form of the quadratic needs
  // a unit direction, which Raycast supplies.
  if (cc > 0 && b > 0) return std::nullopt;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  // The near root is negative when the ray starts inside, which counts as a hit at 0.
  return std::max(0.0f, -b - std::sqrt(disc));
}

// World-space corners-free box description: centre, axes and half extents.
struct WorldBox {
  Vec3 centre;
  Vec3 axis[3];
  float half[3];
};

WorldBox BoxOf(const Collider& c) {
  const SceneObject& o = c.gameObject();
  Quat r = o.rotation();
  Vec3 s = o.LossyScale();
  return {o.TransformPoint(c.center),
          {r * Vec3::Right(), r * Vec3::Up(), r * Vec3::Forward()},
          {std::fabs(c.size.x * s.x) / 2, std::fabs(c.size.y * s.y) / 2,
           std::fabs(c.size.z * s.z) / 2}};
}

Vec3 ClosestPointInBox(const WorldBox& b, Vec3 p) {
  Vec3 d = p - b.centre, q = b.centre;
  for (int i = 0; i < 3; ++i) q += b.axis[i] * Clamp(Dot(d, b.axis[i]), -b.half[i], b.half[i]);
  return q;
}

bool SphereBox(const Collider& sphere, const Collider& box) {
  Vec3 centre = sphere.gameObject().TransformPoint(sphere.center);
  float r = WorldRadius(sphere);
  return Distance(ClosestPointInBox(BoxOf(box), centre), centre) <= r;
}

bool BoxBox(const Collider& a, const Collider& b) {
  // Separating axis test over the two boxes' face axes and their cross products.
  WorldBox A = BoxOf(a), B = BoxOf(b);
  Vec3 t = B.centre - A.centre;
  std::vector<Vec3> axes;
  for (auto& v : A.axis) axes.push_back(v);
  for (auto& v : B.axis) axes.push_back(v);
  for (auto& u : A.axis)
    for (auto& v : B.axis) axes.push_back(Cross(u, v));
  for (Vec3 ax : axes) {
    // Parallel edges have no usable cross product; the face axes already cover that case.
    if (ax.Length() < 1e-6f) continue;
    ax = ax.Normalized();
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      ra += A.half[i] * std::fabs(Dot(A.axis[i], ax));
      rb += B.half[i] * std::fabs(Dot(B.axis[i], ax));
    }
    // A gap along one axis proves the boxes apart. Boxes that just touch count as overlapping.
    if (std::fabs(Dot(t, ax)) > ra + rb) return false;
  }
  return true;
}

}  // namespace

bool Overlaps(const Collider& a, const Collider& b) {
  bool aSphere = a.shape == ColliderShape::Sphere, bSphere = b.shape == ColliderShape::Sphere;
  if (aSphere && bSphere) {
    return Distance(a.gameObject().TransformPoint(a.center),
                    b.gameObject().TransformPoint(b.center)) <= WorldRadius(a) + WorldRadius(b);
  }
  if (aSphere) return SphereBox(a, b);
  if (bSphere) return SphereBox(b, a);
  return BoxBox(a, b);
}

std::optional<RaycastHit> Raycast(const Scene& scene, Ray ray, float maxDistance, int layerMask) {
  ray.direction = ray.direction.Normalized();
  std::optional<RaycastHit> best;
  for (SceneObject* o : scene.Objects()) {
    if (o->destroyed() || !(layerMask & LayerMask(o->layer))) continue;
    for (auto& comp : o->components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (!c || c->isTrigger || !IsLive(*c)) continue;
      auto t = c->shape == ColliderShape::Box ? RayBox(*c, ray) : RaySphere(*c, ray);
      // On a tie the collider met first is kept.
      if (!t || *t > maxDistance || (best && *t >= best->distance)) continue;
      best = RaycastHit{o, ray.origin + ray.direction * *t, *t};
    }
  }
  return best;
}

void PhysicsWorld::Notify(SceneObject& a, SceneObject& b, bool enter) {
  // The size and element are read afresh each turn, so a handler that adds components does not
  // leave a stale iterator behind.
  for (size_t i = 0; i < a.components().size(); ++i) {
    Component* c = a.components()[i].get();
    if (!c->enabled) continue;
    enter ? c->OnTriggerEnter(b) : c->OnTriggerExit(b);
  }
}

namespace {

// A world-space box around a collider, a little larger than the collider itself, so that two
// colliders whose boxes do not touch cannot overlap.
struct Bounds {
  Vec3 lo, hi;
  bool Touches(const Bounds& o) const {
    return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.z <= o.hi.z && o.lo.z <= hi.z && lo.y <= o.hi.y &&
           o.lo.y <= hi.y;
  }
};

Bounds BoundsOf(const Collider& c) {
  Vec3 centre, extent;
  if (c.shape == ColliderShape::Sphere) {
    centre = c.gameObject().TransformPoint(c.center);
    float r = WorldRadius(c);
    extent = {r, r, r};
  } else {
    WorldBox b = BoxOf(c);
    centre = b.centre;
    for (int i = 0; i < 3; ++i) {
      // Each half axis adds its reach along world x, y and z. A unit cube turned 45 degrees about
      // y reaches 0.354 + 0.354 = 0.707 along x.
      Vec3 a = b.axis[i] * b.half[i];
      extent += Vec3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    }
  }
  // A margin well above rounding keeps the box on the safe side of the exact test.
  float margin = 1e-3f + 1e-5f * (std::fabs(centre.x) + std::fabs(centre.y) + std::fabs(centre.z) +
                                  extent.x + extent.y + extent.z);
  extent += Vec3{margin, margin, margin};
  return {centre - extent, centre + extent};
}

}  // namespace

void PhysicsWorld::UpdateTriggers(Scene& /*scene*/) {
  std::vector<Collider*> triggers, solids;
  // Colliders that are not live join neither list, so their old pairs are missing from this
  // frame's set and are reported as exits below.
  for (Collider* c : colliders_)
    if (IsLive(*c)) (c->isTrigger ? triggers : solids).push_back(c);
  // Bounds once per collider, then the exact test only for pairs whose bounds touch.
  std::vector<Bounds> solidBounds;
  solidBounds.reserve(solids.size());
  for (Collider* s : solids) solidBounds.push_back(BoundsOf(*s));
  Pairs now;
  for (Collider* t : triggers) {
    Bounds tb = BoundsOf(*t);
    for (size_t k = 0; k < solids.size(); ++k) {
      if (!tb.Touches(solidBounds[k])) continue;
      SceneObject& a = t->gameObject();
      SceneObject& b = solids[k]->gameObject();
      // An object's own trigger and solid do not form a pair. Several colliders on the same two
      // objects share one key and so give a single enter.
      if (&a != &b && Overlaps(*t, *solids[k]))
        now.emplace(Key{a.serial(), b.serial()}, std::pair{&a, &b});
    }
  }
  // inside_ already holds the new pairs when the first handler runs. Exits go out before enters,
  // so an object passing from one trigger straight into another hears the exit first.
  Pairs previous;
  previous.swap(inside_);
  inside_.swap(now);
  for (auto& [key, objects] : previous) {
    if (inside_.count(key)) continue;
    Notify(*objects.first, *objects.second, false);
    Notify(*objects.second, *objects.first, false);
  }
  for (auto& [key, objects] : inside_) {
    if (previous.count(key)) continue;
    Notify(*objects.first, *objects.second, true);
    Notify(*objects.second, *objects.first, true);
  }
}

void Collider::Awake() { scene().physics().Register(*this); }

void PhysicsWorld::ForgetRemoved() {
  colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                  [](Collider* c) { return c->gameObject().destroyed(); }),
                   colliders_.end());
  // Every pair with a removed object ends now; its survivor hears that the other one left.
  for (auto it = inside_.begin(); it != inside_.end();) {
    auto [trigger, other] = it->second;
    if (!trigger->destroyed() && !other->destroyed()) {
      ++it;
      continue;
    }
    // The two pointers were copied out above, so they stay usable after the erase. With the pair
    // gone, UpdateTriggers will not report the same exit again.
    it = inside_.erase(it);
    if (!trigger->destroyed()) Notify(*trigger, *other, false);
    if (!other->destroyed()) Notify(*other, *trigger, false);
  }
}

}  // namespace mf
