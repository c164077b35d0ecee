// What the scene collector hands the drawers, checked without GL: things out of the view are left
// out (a thing reaching into the view is kept); opaque instances come in one run per shape, each
// near first, boxes first and the ground last, and translucent ones far first after them; round
// shapes tiny on the screen become boxes and far walking figures points; shadows are collected
// only when asked for, also for things whose shadow alone falls into the view, and not for far
// figures; things with windows are drawn in runs of their own, one per pattern, first among the
// opaque ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "frontend/SceneCollector.h"
#include "frontend/ViewFrustum.h"
#include "platform/Camera.h"
#include "platform/Renderers.h"
#include "platform/TestGame.h"

namespace mf {
namespace {

constexpr float kAspect = 16.0f / 9.0f;

struct Collected {
  testing::TestGame t;
  Camera* camera = nullptr;
  SceneCollector collector;

  explicit Collected(const std::function<void(Scene&)>& build) {
    t.Load([&](Scene& s) {
      SceneObject& c = s.Create("Camera");
      c.SetTag("MainCamera");
      camera = &c.Add<Camera>();
      c.SetPosition({0, 0, -100});
      c.LookAt({0, 0, 0});
      build(s);
    });
  }
  void Collect(bool shadows = false) {
    collector.Collect(*t.game.scene(), *camera, ViewProjection(*camera, kAspect), shadows);
  }
  std::vector<float> Distances(RenderPass pass) const {
    std::vector<float> out;
    for (const DrawRun& run : collector.runs()) {
      if (run.pass != pass) continue;
      for (size_t i = run.first; i < run.first + run.count; ++i) {
        const Instance& in = collector.instances()[i];
        out.push_back(Distance({in.row0[3], in.row1[3], in.row2[3]}, {0, 0, -100}));
      }
    }
    return out;
  }
};

SceneObject& Add(Scene& s, Vec3 at, MeshShape shape = MeshShape::Box, float alpha = 1,
                 float size = 2) {
  SceneObject& o = s.Create("Thing");
  auto& mesh = o.Add<MeshRenderer>();
  mesh.mesh = shape;
  mesh.material = &s.materials.Define(alpha < 1 ? "glass" : "solid", {0.5f, 0.5f, 0.5f, alpha});
  o.localScale = Vec3::One() * size;
  o.SetPosition(at);
  return o;
}

TEST(ViewFrustum, KeepsSpheresTouchingTheViewAndDropsTheRest) {
  testing::TestGame t;
  Camera* camera = nullptr;
  t.Load([&](Scene& s) {
    SceneObject& c = s.Create("Camera");
    camera = &c.Add<Camera>();
    c.SetPosition({0, 0, 0});
    c.LookAt({0, 0, 10});  // 60 degrees tall: at 100 ahead the view is about 115 units high
  });
  ViewFrustum frustum(ViewProjection(*camera, 1));
  struct Case {
    Vec3 center;
    float radius;
    bool shows;
  } cases[] = {
      {{0, 0, 100}, 1, true},      // straight ahead
      {{0, 0, -20}, 5, false},     // behind the camera
      {{0, 0, -3}, 5, true},       // behind, but reaching past the near plane
      {{0, 70, 100}, 5, false},    // above the view
      {{0, 60, 100}, 5, true},     // overlapping its top edge
      {{0, 0, 3100}, 50, false},   // past the far plane
      {{200, 0, 100}, 150, true},  // a big thing off to the side that reaches in
  };
  for (const Case& c : cases)
    EXPECT_EQ(frustum.MayShow(c.center, c.radius), c.shows)
        << c.center.x << "," << c.center.y << "," << c.center.z;
}

TEST(SceneCollector, LeavesOutWhatCannotShowAndKeepsWhatReachesIn) {
  Collected c([](Scene& s) {
    Add(s, {0, 0, 0});                            // in view
    Add(s, {0, 0, -200});                         // behind the camera
    Add(s, {400, 0, 0});                          // far off to the side
    Add(s, {110, 0, 0}, MeshShape::Box, 1, 120);  // centre outside, body reaching in
    Add(s, {0, 0, 0}).Get<MeshRenderer>()->enabled = false;
  });
  c.Collect();
  EXPECT_EQ(c.collector.instances().size(), 2u);
  EXPECT_EQ(c.collector.culled(), 2);
}

TEST(SceneCollector, SortsOpaqueNearFirstInShapeRunsAndTranslucentFarFirstAfterThem) {
  Collected c([](Scene& s) {
    Add(s, {0, -20, 0}, MeshShape::Plane, 1, 100);  // the ground, first in the scene
    const float depths[] = {60, -60, 0, 300, 20};
    for (float z : depths) {
      Add(s, {5, 0, z}, MeshShape::Sphere);
      Add(s, {-5, 0, z}, MeshShape::Box);
      Add(s, {0, 5, z}, MeshShape::Cylinder, 0.5f);
    }
  });
  c.Collect();
  ASSERT_EQ(c.collector.instances().size(), 16u);
  // One run per opaque shape, boxes (the occluders) first and the ground last; then the
  // translucent ones. The runs cover the instances in order.
  std::vector<std::pair<RenderPass, MeshShape>> runs;
  size_t next = 0;
  for (const DrawRun& run : c.collector.runs()) {
    EXPECT_EQ(run.first, next);
    next += run.count;
    runs.emplace_back(run.pass, run.shape);
    if (run.pass != RenderPass::Opaque) continue;
    std::vector<float> distances;
    for (size_t i = run.first; i < run.first + run.count; ++i) {
      const Instance& in = c.collector.instances()[i];
      distances.push_back(Distance({in.row0[3], in.row1[3], in.row2[3]}, {0, 0, -100}));
    }
    EXPECT_TRUE(std::is_sorted(distances.begin(), distances.end())) << "near first within a run";
  }
  EXPECT_EQ(next, 16u);
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[0], std::make_pair(RenderPass::Opaque, MeshShape::Box));
  EXPECT_EQ(runs[1], std::make_pair(RenderPass::Opaque, MeshShape::Sphere));
  EXPECT_EQ(runs[2], std::make_pair(RenderPass::Opaque, MeshShape::Plane));
  EXPECT_EQ(runs[3].first, RenderPass::Transparent);
  std::vector<float> glass = c.Distances(RenderPass::Transparent);
  EXPECT_EQ(glass.size(), 5u);
  EXPECT_TRUE(std::is_sorted(glass.rbegin(), glass.rend())) << "translucent far first";
}

TEST(SceneCollector, FarWalkingFiguresBecomePointsThatKeepTheirAnimation) {
  Collected c([](Scene& s) {
    SceneObject& near = Add(s, {0, 0, 0}, MeshShape::Figure, 1, 4);
    near.Add<Animator>().SetBool("walk", true);
    SceneObject& far = Add(s, {0, 0, 200}, MeshShape::Figure, 1, 4);
    auto& animator = far.Add<Animator>();
    animator.SetBool("walk", true);
    animator.SetBool("attack", true);
  });
  c.Collect();
  ASSERT_EQ(c.collector.instances().size(), 1u);
  EXPECT_EQ(c.collector.instances()[0].params[1], 1.0f);  // near: walking
  ASSERT_EQ(c.collector.farFigures().size(), 1u);
  const FarFigureVertex& far = c.collector.farFigures()[0];
  EXPECT_FLOAT_EQ(far.base[2], 200);
  EXPECT_FLOAT_EQ(far.height, 4);
  EXPECT_EQ(far.anim[0], 1.0f);
  EXPECT_EQ(far.anim[1], 1.0f);
}

// Round shapes a few pixels big are drawn as boxes; near ones, and big far ones, keep their shape.
TEST(SceneCollector, DrawsRoundShapesThatAreTinyOnTheScreenAsBoxes) {
  struct Case {
    MeshShape shape;
    float size, z;
    MeshShape drawn;
  } cases[] = {
      {MeshShape::Cylinder, 1, 0, MeshShape::Cylinder},  // 100 away: a dozen pixels
      {MeshShape::Cylinder, 1, 400, MeshShape::Box},     // 500 away: two pixels
      {MeshShape::Sphere, 1, 400, MeshShape::Box},
      {MeshShape::Cylinder, 20, 400, MeshShape::Cylinder},
      {MeshShape::Cone, 1, 400, MeshShape::Cone},
  };
  for (const Case& k : cases) {
    Collected c([&](Scene& s) { Add(s, {0, 0, k.z}, k.shape, 1, k.size); });
    c.Collect();
    ASSERT_EQ(c.collector.runs().size(), 1u);
    EXPECT_EQ(c.collector.runs()[0].shape, k.drawn)
        << int(k.shape) << " of " << k.size << " at " << k.z;
  }
}

TEST(SceneCollector, CollectsShadowsOnlyWhenAskedAndWhereTheyCanFallIntoView) {
  Collected c([](Scene& s) {
    Add(s, {0, 0, 0});  // in view: body and shadow
    // Above the view, high up: the body cannot show, its shadow on the ground ahead can.
    Add(s, {0, 400, 400}, MeshShape::Box, 1, 2);
    Add(s, {0, 50, -300}, MeshShape::Box, 1, 2);    // behind the camera, and so is its shadow
    Add(s, {0, 0, 0}, MeshShape::Plane, 1, 50);     // the ground casts none
    Add(s, {10, 0, -20}, MeshShape::Figure, 1, 4);  // a near figure casts one
    Add(s, {10, 0, 200}, MeshShape::Figure, 1, 4);  // a far one, a point, casts none
  });
  c.Collect(false);
  for (const DrawRun& run : c.collector.runs()) EXPECT_NE(run.pass, RenderPass::Shadow);
  c.Collect(true);
  size_t shadows = 0;
  for (const DrawRun& run : c.collector.runs())
    if (run.pass == RenderPass::Shadow) shadows += run.count;
  EXPECT_EQ(shadows, 3u);
  EXPECT_EQ(c.collector.culled(), 2);
  EXPECT_EQ(c.collector.farFigures().size(), 1u);
}

TEST(SceneCollector, DrawsThingsWithWindowsInRunsOfTheirOwnFirstOnePerPattern) {
  Collected c([](Scene& s) {
    const Material& lit =
        s.materials.Define("lit", {1, 1, 0.6f}, {1, 1, 0.6f, 1}, WindowPattern::Lit);
    const Material& dark = s.materials.Define("dark", {0.1f, 0.1f, 0.1f}, {}, WindowPattern::Dark);
    Add(s, {-5, 0, -20});  // a plain box, nearest of all
    Add(s, {0, 0, 20}).Get<MeshRenderer>()->material = &dark;
    Add(s, {5, 0, 40}).Get<MeshRenderer>()->material = &lit;
    Add(s, {5, 0, 0}).Get<MeshRenderer>()->material = &lit;
    Add(s, {-5, 0, 60});
  });
  c.Collect(true);
  std::vector<std::tuple<RenderPass, int, size_t>> runs;
  for (const DrawRun& run : c.collector.runs()) {
    runs.emplace_back(run.pass, run.windows, run.count);
    if (run.pass == RenderPass::Shadow) continue;
    for (size_t i = run.first; i < run.first + run.count; ++i)
      EXPECT_EQ(c.collector.instances()[i].params[0], float(run.windows));
  }
  // Shadows are one flat colour: windows or not, one run.
  const std::vector<std::tuple<RenderPass, int, size_t>> expected = {{RenderPass::Opaque, 1, 2},
                                                                     {RenderPass::Opaque, 2, 1},
                                                                     {RenderPass::Opaque, 0, 2},
                                                                     {RenderPass::Shadow, 0, 5}};
  EXPECT_EQ(runs, expected);
  // Near first within each run: the lit boxes 100 and 140 away, the dark one 120, then the plain
  // ones 80 and 160 away.
  const float distances[] = {100, 140, 120, 80, 160};
  std::vector<float> got = c.Distances(RenderPass::Opaque);
  ASSERT_EQ(got.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(got[i], distances[i], 0.2f);
}

}  // namespace
}  // namespace mf
