#include "frontend/SceneCollector.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <typeinfo>

#include "frontend/ViewFrustum.h"
#include "platform/Camera.h"
#include "platform/Scene.h"

namespace mf {

// An object's placement in the world as the rows of a 3 x 4 matrix, its parents' included.
struct Affine {
  float m[3][4];
  Vec3 Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // The largest factor by which the placement stretches a length.
  float LargestScale() const {
    float largest = 0;
    for (int c = 0; c < 3; ++c)
      largest = std::max(largest, Vec3{m[0][c], m[1][c], m[2][c]}.Length());
    return largest;
  }
  Vec3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

namespace {

// Limbs swing out of the figure's standing box while it walks or attacks: its sphere grows by this.
constexpr float kFigureSwingRoom = 1.5f;
// Opaque shapes in drawing order after the things with windows (the buildings' floors, which
// hide the most; a group per pattern): boxes first, ground planes last, so that only their
// uncovered pixels are shaded.
constexpr MeshShape kOpaqueOrder[] = {MeshShape::Box,    MeshShape::Roof, MeshShape::Cylinder,
                                      MeshShape::Figure, MeshShape::Cone, MeshShape::Sphere,
                                      MeshShape::Plane};
constexpr uint32_t kWindowGroups = kWindowPatternCount - 1;
static_assert(kWindowGroups + std::size(kOpaqueOrder) <= sortkey::kGroupMask + 1,
              "the windows' groups and every shape's group fit the key");

// Round shapes this small on the screen (their bounding radius over their distance; about three
// pixels of a 720-pixel-tall view) are drawn as boxes: they cost a quarter of the vertices or
// less, and at that size read the same. Most are the lamps on the roofs.
constexpr float kBoxSizeBelow = 0.005f;

MeshShape LevelOfDetail(MeshShape shape, float radius, float distance) {
  bool round = shape == MeshShape::Cylinder || shape == MeshShape::Sphere;
  return round && radius < kBoxSizeBelow * distance ? MeshShape::Box : shape;
}

uint32_t OpaqueGroup(MeshShape shape, uint8_t windows) {
  if (windows > 0) return windows - 1u;
  for (uint32_t rank = 0; rank < std::size(kOpaqueOrder); ++rank)
    if (kOpaqueOrder[rank] == shape) return kWindowGroups + rank;
  return kWindowGroups + uint32_t(std::size(kOpaqueOrder)) - 1;
}

uint8_t WindowsOf(const Instance& in) { return uint8_t(std::lround(in.params[0])); }

float PatternNumber(WindowPattern p) {
  switch (p) {
    case WindowPattern::None:
      return 0;
    case WindowPattern::Lit:
      return 1;
    case WindowPattern::Dark:
      return 2;
    case WindowPattern::Zombie:
      return 3;
  }
  return 0;
}

// Whether an object carries anything the 3D pass draws (most objects are interface elements):
// checked before the walk up the hierarchy that the active test needs.
bool DrawsSomething(const SceneObject& o) {
  for (const auto& c : o.components()) {
    const Component& component = *c;
    const std::type_info& type = typeid(component);
    if (type == typeid(MeshRenderer) || type == typeid(ParticleEffect) ||
        type == typeid(PointLight))
      return true;
  }
  return false;
}

const Animator* AnimatorOf(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    for (const auto& c : p->components()) {
      const Component& component = *c;
      if (typeid(component) == typeid(Animator) && c->enabled)
        return static_cast<const Animator*>(c.get());
    }
  return nullptr;
}

// The rotation of a unit quaternion as a matrix, its columns scaled, with the translation.
Affine LocalAffine(const SceneObject& o) {
  const Quat& q = o.localRotation;
  Vec3 s = o.localScale, p = o.localPosition;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{{(1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y, 2 * (xz + wy) * s.z, p.x},
           {2 * (xy + wz) * s.x, (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z, p.y},
           {2 * (xz - wy) * s.x, 2 * (yz + wx) * s.y, (1 - 2 * (xx + yy)) * s.z, p.z}}};
}

Affine Compose(const Affine& parent, const Affine& local) {
  Affine out;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      float v = c == 3 ? parent.m[r][3] : 0;
      for (int k = 0; k < 3; ++k) v += parent.m[r][k] * local.m[k][c];
      out.m[r][c] = v;
    }
  }
  return out;
}

// World placements for one frame. The parts of a model follow their parent in scene order, so the
// last parent's placement is kept for its next children instead of walking up again for each.
class WorldPlacements {
 public:
  Affine Of(const SceneObject& o) {
    const SceneObject* parent = o.parent();
    if (!parent) return LocalAffine(o);
    if (parent != lastParent_) {
      Affine placement = Of(*parent);
      lastParent_ = parent;
      lastParentPlacement_ = placement;
    }
    return Compose(lastParentPlacement_, LocalAffine(o));
  }

 private:
  const SceneObject* lastParent_ = nullptr;
  Affine lastParentPlacement_{};
};

Instance MakeInstance(const SceneObject& o, const MeshRenderer& renderer, const Affine& w) {
  static const Material kDefault{"default", {0.6f, 0.6f, 0.6f, 1}};
  const Material& m = renderer.material ? *renderer.material : kDefault;
  Instance in{{w.m[0][0], w.m[0][1], w.m[0][2], w.m[0][3]},
              {w.m[1][0], w.m[1][1], w.m[1][2], w.m[1][3]},
              {w.m[2][0], w.m[2][1], w.m[2][2], w.m[2][3]},
              {m.color.r, m.color.g, m.color.b, m.color.a},
              {m.emission.r, m.emission.g, m.emission.b, m.emission.a},
              {PatternNumber(m.pattern), 0, 0, float(o.serial() % 97) * 0.61f}};
  if (renderer.mesh == MeshShape::Figure) {
    if (const Animator* animator = AnimatorOf(o)) {
      in.params[1] = animator->GetBool("walk") ? 1.0f : 0.0f;
      in.params[2] = animator->GetBool("attack") ? 1.0f : 0.0f;
    }
  }
  return in;
}

FarFigureVertex MakeFarFigure(const Instance& in) {
  Vec3 up{in.row0[1], in.row1[1], in.row2[1]};
  return {{in.row0[3], in.row1[3], in.row2[3]},
          up.Length(),
          {in.color[0], in.color[1], in.color[2]},
          {in.params[1], in.params[2], in.params[3]}};
}

// The distance as a share of the camera's reach, in the key's 16 bits.
uint32_t DepthOf(float distance, float farClip) {
  float share = Clamp(distance / std::max(farClip, 1.0f), 0, 1);
  return uint32_t(share * float(sortkey::kDepthMask));
}

// Where a shape's shadow can fall: the sphere that holds the thing and its copy flattened onto the
// ground along the sun.
ViewFrustum::Sphere ShadowSphere(Vec3 center, float radius) {
  Vec3 ground = center - kSunDirection * (std::max(center.y, 0.0f) / kSunDirection.y);
  return {(center + ground) * 0.5f, Distance(center, ground) * 0.5f + radius / kSunDirection.y};
}

}  // namespace

SceneCollector::SceneCollector() {
  MeshLibrary library;
  const auto& vertices = library.vertices();
  const auto& indices = library.indices();
  for (int shape = 0; shape < MeshLibrary::kShapeCount; ++shape) {
    const MeshRange& range = library.range(MeshShape(shape));
    if (range.indexCount == 0) continue;
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; ++i) {
      const float* p = vertices[indices[i]].position;
      lo = {std::min(lo.x, p[0]), std::min(lo.y, p[1]), std::min(lo.z, p[2])};
      hi = {std::max(hi.x, p[0]), std::max(hi.y, p[1]), std::max(hi.z, p[2])};
    }
    Bounds& b = shapeBounds_[size_t(shape)];
    b.center = (lo + hi) * 0.5f;
    b.radius =
        Distance(lo, hi) * 0.5f * (MeshShape(shape) == MeshShape::Figure ? kFigureSwingRoom : 1.0f);
  }
}

void SceneCollector::Collect(const Scene& scene, const Camera& camera, const Matrix& viewProjection,
                             bool shadows, float farDistance) {
  collected_.clear();
  collectedSources_.clear();
  keys_.clear();
  farFigures_.clear();
  effects_.clear();
  lightsByDistance_.clear();
  culled_ = 0;
  const ViewFrustum frustum(viewProjection);
  const Vec3 eye = camera.gameObject().position();
  const View view{eye, camera.farClip, shadows, farDistance};
  WorldPlacements placements;
  for (const SceneObject* o : scene.Objects()) {
    if (o->destroyed() || !DrawsSomething(*o) || !o->ActiveInHierarchy()) continue;
    for (const auto& component : o->components()) {
      if (!component->enabled) continue;
      const Component* c = component.get();
      // Exact types by the identity of their type records: far cheaper than dynamic_cast for
      // every component of every object, every frame (nothing derives from these three).
      const std::type_info& type = typeid(*c);
      if (&type == &typeid(MeshRenderer)) {
        CollectMesh(*o, *static_cast<const MeshRenderer*>(c), placements.Of(*o), frustum, view);
      } else if (&type == &typeid(ParticleEffect)) {
        effects_.push_back({o, static_cast<const ParticleEffect*>(c)});
      } else if (&type == &typeid(PointLight)) {
        Vec3 at = placements.Of(*o).Translation();
        lightsByDistance_.emplace_back(Distance(at, eye), static_cast<const PointLight*>(c));
      }
    }
  }
  Sort();
}

void SceneCollector::Add(RenderPass pass, uint32_t group, uint32_t depth, MeshShape shape,
                         uint8_t windows, const Instance& in, const MeshRenderer& source) {
  keys_.push_back(sortkey::Make(pass, group, depth, shape, windows, uint32_t(collected_.size())));
  collected_.push_back(in);
  collectedSources_.push_back(&source);
}

void SceneCollector::CollectMesh(const SceneObject& o, const MeshRenderer& renderer,
                                 const Affine& placement, const ViewFrustum& frustum,
                                 const View& view) {
  const Bounds& local = shapeBounds_[size_t(renderer.mesh)];
  Vec3 center = placement.Apply(local.center);
  float radius = local.radius * placement.LargestScale();
  float distance = Distance(center, view.eye);
  Instance in = MakeInstance(o, renderer, placement);
  const uint8_t windows = WindowsOf(in);
  bool transparent = in.color[3] < 0.999f;
  // A far walking figure is one point; its shadow would be a pixel or two, and is left out.
  bool farFigure =
      renderer.mesh == MeshShape::Figure && distance > view.farDistance && !transparent;
  MeshShape shape = LevelOfDetail(renderer.mesh, radius, distance);
  bool castsShadow =
      view.shadows && renderer.castShadows && renderer.mesh != MeshShape::Plane && !transparent;
  if (castsShadow && !farFigure) {
    ViewFrustum::Sphere s = ShadowSphere(center, radius);
    // A shadow is one flat colour, windows or not.
    if (frustum.MayShow(s.center, s.radius))
      Add(RenderPass::Shadow, uint32_t(shape), 0, shape, 0, in, renderer);
  }
  if (!frustum.MayShow(center, radius)) {
    ++culled_;
    return;
  }
  uint32_t depth = DepthOf(distance, view.farClip);
  if (farFigure)
    farFigures_.push_back(MakeFarFigure(in));
  else if (transparent)
    Add(RenderPass::Transparent, 0, uint32_t(sortkey::kDepthMask) - depth, renderer.mesh, windows,
        in, renderer);
  else
    Add(RenderPass::Opaque, OpaqueGroup(shape, windows), depth, shape, windows, in, renderer);
}

void SceneCollector::Sort() {
  std::sort(keys_.begin(), keys_.end());
  instances_.clear();
  sources_.clear();
  runs_.clear();
  for (uint64_t key : keys_) {
    RenderPass pass = sortkey::PassOf(key);
    MeshShape shape = sortkey::ShapeOf(key);
    uint8_t windows = sortkey::WindowsOf(key);
    if (runs_.empty() || runs_.back().pass != pass || runs_.back().shape != shape ||
        runs_.back().windows != windows)
      runs_.push_back({pass, shape, instances_.size(), 0, windows});
    ++runs_.back().count;
    instances_.push_back(collected_[sortkey::IndexOf(key)]);
    sources_.push_back(collectedSources_[sortkey::IndexOf(key)]);
  }
  size_t kept = std::min(kMaxLights, lightsByDistance_.size());
  std::partial_sort(lightsByDistance_.begin(), lightsByDistance_.begin() + long(kept),
                    lightsByDistance_.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  lights_.clear();
  for (size_t i = 0; i < kept; ++i) lights_.push_back(lightsByDistance_[i].second);
}

}  // namespace mf
