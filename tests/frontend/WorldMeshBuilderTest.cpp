// The baked world-space meshes, checked without GL: every vertex lies where the instanced vertex
// shader would put it, with its normal, window count and material; back faces (and shadows whose
// flattened copy faces away) are left out as the rasteriser would cull them, translucent meshes
// keep every face; walking figures stay instanced and the baked runs lie end to end; what was
// baked is kept until its instance changes, and frames list the same triangles as a fresh bake.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "frontend/WorldMeshBuilder.h"

namespace mf {
namespace {

// A box 30 wide, 6 tall and 14 deep, turned a quarter round the vertical (its own x runs along
// the world's -z), standing at (100, 3, 50).
Instance TurnedBox() {
  Instance in{{0, 0, 14, 100},       {0, 6, 0, 3},          {-30, 0, 0, 50},
              {0.2f, 0.4f, 0.6f, 1}, {0.1f, 0.2f, 0.3f, 0}, {2, 0, 0, 5}};
  return in;
}

Vec3 Apply(const Instance& in, const float p[3], float w) {
  return {in.row0[0] * p[0] + in.row0[1] * p[1] + in.row0[2] * p[2] + in.row0[3] * w,
          in.row1[0] * p[0] + in.row1[1] * p[1] + in.row1[2] * p[2] + in.row1[3] * w,
          in.row2[0] * p[0] + in.row2[1] * p[1] + in.row2[2] * p[2] + in.row2[3] * w};
}

Vec3 At(const float v[3]) { return {v[0], v[1], v[2]}; }

void ExpectNear(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The world normals of the faces a bake kept, each face counted once per triangle.
std::multiset<std::tuple<int, int, int>> KeptFaces(const WorldMeshBuilder& b) {
  std::multiset<std::tuple<int, int, int>> faces;
  for (size_t i = 0; i < b.indices().size(); i += 3) {
    const float* n = b.vertices()[b.indices()[i]].normal;
    faces.insert({int(std::lround(n[0])), int(std::lround(n[1])), int(std::lround(n[2]))});
  }
  return faces;
}

// Stand-ins for the mesh renderers the instances come from.
const int kSources[8] = {};
std::vector<const void*> Sources(size_t n) {
  std::vector<const void*> sources;
  for (size_t i = 0; i < n; ++i) sources.push_back(&kSources[i]);
  return sources;
}

// One frame of `runs` over `instances`, each from a source of its own.
void Bake(WorldMeshBuilder& b, const std::vector<DrawRun>& runs,
          const std::vector<Instance>& instances, const Viewpoint& viewer) {
  b.Build({runs, instances, Sources(instances.size())}, viewer);
}

TEST(WorldMeshBuilder, BakesEachVertexWhereTheInstancedShaderPutsIt) {
  MeshLibrary library;
  WorldMeshBuilder builder(library);
  const Instance box = TurnedBox();
  Bake(builder, {{RenderPass::Transparent, MeshShape::Box, 0, 1}}, {box}, {{0, 0, 0}, 1});
  const MeshRange& range = library.range(MeshShape::Box);
  ASSERT_EQ(builder.indices().size(), range.indexCount);
  for (uint32_t k = 0; k < range.indexCount; ++k) {
    const MeshVertex& local = library.vertices()[library.indices()[range.firstIndex + k]];
    const WorldVertex& baked = builder.vertices()[builder.indices()[k]];
    ExpectNear(At(baked.position), Apply(box, local.position, 1));
    ExpectNear(At(baked.normal), Apply(box, local.normal, 0).Normalized());
    EXPECT_EQ(baked.uv[0], local.uv[0]);
    EXPECT_EQ(baked.uv[1], local.uv[1]);
    // One window every 7 units of the face's width: 30 along the box's own x (its front and
    // back, and its top and bottom), 14 along its own z (its two ends).
    EXPECT_EQ(baked.windowCount, std::abs(local.normal[0]) > 0.5f ? 2.0f : 4.0f);
    EXPECT_EQ(At(baked.color), At(box.color));
    EXPECT_EQ(baked.color[3], box.color[3]);
    EXPECT_EQ(At(baked.emission), At(box.emission));
  }
  // Each corner of each face once: the faces' vertices are shared by their two triangles.
  EXPECT_EQ(builder.vertices().size(), 24u);
}

TEST(WorldMeshBuilder, LeavesOutTheFacesTheRasteriserWouldCull) {
  using Faces = std::multiset<std::tuple<int, int, int>>;
  // The turned box's faces look along the world's axes; the sun comes from +x, +y and +z.
  struct Case {
    const char* name;
    RenderPass pass;
    Viewpoint viewer;
    Faces kept;
  } cases[] = {
      {"in front, level with it", RenderPass::Opaque, {{100, 3, 500}, 1}, {{0, 0, 1}, {0, 0, 1}}},
      {"above a corner",
       RenderPass::Opaque,
       {{300, 200, 300}, 1},
       {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}}},
      {"orthographic, from the west, above and south",
       RenderPass::Opaque,
       {{-2, 1, 1}, 0},
       {{-1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}}},
      // Flattened along the sun, the faces toward it lie face up on the ground.
      {"shadow seen from above",
       RenderPass::Shadow,
       {{0, 300, 0}, 1},
       {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 1}}},
  };
  MeshLibrary library;
  for (const Case& c : cases) {
    WorldMeshBuilder builder(library);
    Bake(builder, {{c.pass, MeshShape::Box, 0, 1}}, {TurnedBox()}, c.viewer);
    EXPECT_EQ(KeptFaces(builder), c.kept) << c.name;
  }
  WorldMeshBuilder translucent(library);
  Bake(translucent, {{RenderPass::Transparent, MeshShape::Box, 0, 1}}, {TurnedBox()},
       {{100, 3, 500}, 1});
  EXPECT_EQ(translucent.indices().size(), 36u) << "a translucent box shows its back faces too";
}

TEST(WorldMeshBuilder, LeavesWalkingFiguresInstancedAndLaysTheBakedRunsEndToEnd) {
  const std::vector<Instance> instances(4, TurnedBox());
  const std::vector<DrawRun> runs = {{RenderPass::Opaque, MeshShape::Box, 0, 2},
                                     {RenderPass::Opaque, MeshShape::Figure, 2, 1},
                                     {RenderPass::Opaque, MeshShape::Roof, 3, 1}};
  MeshLibrary library;
  WorldMeshBuilder builder(library);
  Bake(builder, runs, instances, {{100, 3, 500}, 1});
  const auto& ranges = builder.ranges();
  ASSERT_EQ(ranges.size(), 3u);
  EXPECT_EQ(ranges[0].firstIndex, 0u);
  EXPECT_EQ(ranges[0].indexCount, 12u) << "two boxes, one face each toward the viewer";
  EXPECT_EQ(ranges[1].indexCount, 0u) << "figures animate per vertex: left instanced";
  EXPECT_EQ(ranges[2].firstIndex, 12u);
  EXPECT_GT(ranges[2].indexCount, 0u);
  EXPECT_EQ(ranges[2].firstIndex + ranges[2].indexCount, builder.indices().size());
  for (uint32_t i : builder.indices()) EXPECT_LT(i, builder.vertices().size());
}

// The triangles a frame lists, each as its three corners' world positions, in drawing order.
std::vector<std::array<float, 9>> Triangles(const WorldMeshBuilder& b) {
  std::vector<std::array<float, 9>> triangles;
  for (size_t i = 0; i + 2 < b.indices().size(); i += 3) {
    std::array<float, 9> t{};
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c)
        t[size_t(k * 3 + c)] = b.vertices()[b.indices()[i + size_t(k)]].position[c];
    triangles.push_back(t);
  }
  return triangles;
}

TEST(WorldMeshBuilder, KeepsWhatItBakedUntilItsInstanceChanges) {
  std::vector<Instance> instances(3, TurnedBox());
  instances[1].row0[3] = 200;
  instances[2].row2[3] = 300;
  const std::vector<DrawRun> runs = {{RenderPass::Opaque, MeshShape::Box, 0, 2},
                                     {RenderPass::Shadow, MeshShape::Box, 2, 1}};
  const Viewpoint viewer{{300, 200, 300}, 1};
  MeshLibrary library;
  WorldMeshBuilder kept(library);
  Bake(kept, runs, instances, viewer);
  EXPECT_EQ(kept.baked(), 3);

  // The same frame again bakes nothing and sends nothing.
  Bake(kept, runs, instances, viewer);
  EXPECT_EQ(kept.baked(), 0);
  EXPECT_TRUE(kept.changed().empty());

  // A building grown or a gun turned: that instance alone is baked again, in its place.
  instances[1].row1[1] = 12;
  instances[1].row1[3] = 6;
  Bake(kept, runs, instances, {{-50, 80, 400}, 1});
  EXPECT_EQ(kept.baked(), 1);
  ASSERT_EQ(kept.changed().size(), 1u);
  EXPECT_EQ(kept.changed()[0].count, 24u) << "one box's vertices";
  WorldMeshBuilder fresh(library);
  Bake(fresh, runs, instances, {{-50, 80, 400}, 1});
  EXPECT_EQ(Triangles(kept), Triangles(fresh)) << "a moved camera lists what a fresh bake does";

  // One instance gone for good: its vertices are let go, the rest packed, the picture the same.
  const std::vector<DrawRun> fewer = {{RenderPass::Opaque, MeshShape::Box, 0, 1}};
  const std::vector<Instance> left = {instances[0]};
  bool repacked = false;
  for (uint32_t f = 0; f <= WorldMeshBuilder::kForgetAfterFrames + 64; ++f) {
    Bake(kept, fewer, left, viewer);
    repacked = repacked || kept.repacked();
  }
  EXPECT_TRUE(repacked);
  EXPECT_EQ(kept.vertices().size(), 24u);
  WorldMeshBuilder alone(library);
  Bake(alone, fewer, left, viewer);
  EXPECT_EQ(Triangles(kept), Triangles(alone));
}

}  // namespace
}  // namespace mf
