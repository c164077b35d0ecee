#pragma once
// Walks a scene once a frame and works out what the 3D pass draws and in which order: every
// active mesh renderer becomes a mesh instance (or, for a walking figure far from the camera, one
// far-figure point), things that cannot show in the view are left out, and the instances are
// sorted by their sort key (RenderItems.h) and grouped into runs of one pass and one shape. It
// also gathers the particle effects and the nearest point lights. Pure computation: no GL, so
// tests check its output headless.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "frontend/MeshLibrary.h"
#include "frontend/ParticleSystem.h"
#include "frontend/RenderItems.h"
#include "frontend/ViewProjection.h"

namespace mf {

class Scene;
class SceneObject;
class ViewFrustum;
struct Affine;
struct Camera;
struct MeshRenderer;
struct PointLight;

class SceneCollector {
 public:
  static constexpr size_t kMaxLights = 8;
  // Walking figures farther than this from the camera are a few pixels tall: one point each.
  static constexpr float kFarDistance = 150;

  SceneCollector();

  // Collects the scene as `camera` sees it through `viewProjection`; shadow instances only when
  // `shadows`; walking figures farther than `farDistance` as points.
  void Collect(const Scene& scene, const Camera& camera, const Matrix& viewProjection, bool shadows,
               float farDistance = kFarDistance);

  // Mesh instances in drawing order, and the runs that cover them.
  const std::vector<Instance>& instances() const { return instances_; }
  const std::vector<DrawRun>& runs() const { return runs_; }
  // What each of instances() was collected from (its mesh renderer), in the same order.
  const std::vector<const void*>& sources() const { return sources_; }
  const std::vector<FarFigureVertex>& farFigures() const { return farFigures_; }
  const std::vector<EffectSource>& effects() const { return effects_; }
  // At most kMaxLights, the nearest to the camera first.
  const std::vector<const PointLight*>& lights() const { return lights_; }
  // Mesh renderers left out because they could not show.
  int culled() const { return culled_; }

 private:
  struct Bounds {
    Vec3 center;
    float radius = 0;
  };
  // What a mesh renderer's instances depend on besides the renderer.
  struct View {
    Vec3 eye;
    float farClip;
    bool shadows;
    float farDistance;
  };
  void CollectMesh(const SceneObject& o, const MeshRenderer& renderer, const Affine& placement,
                   const ViewFrustum& frustum, const View& view);
  void Add(RenderPass pass, uint32_t group, uint32_t depth, MeshShape shape, uint8_t windows,
           const Instance& in, const MeshRenderer& source);
  void Sort();

  std::array<Bounds, MeshLibrary::kShapeCount> shapeBounds_;
  std::vector<Instance> collected_, instances_;
  std::vector<const void*> collectedSources_, sources_;
  std::vector<uint64_t> keys_;
  std::vector<DrawRun> runs_;
  std::vector<FarFigureVertex> farFigures_;
  std::vector<EffectSource> effects_;
  std::vector<std::pair<float, const PointLight*>> lightsByDistance_;
  std::vector<const PointLight*> lights_;
  int culled_ = 0;
};

}  // namespace mf
