// The shapes the renderer draws: outward winding (back faces are culled, so an inward face would
// vanish), normals that agree with it, and the extents scene data relies on.

#include <gtest/gtest.h>

#include <map>

#include "frontend/MeshLibrary.h"
#include "platform/Math.h"

namespace mf {
namespace {

Vec3 At(const MeshVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

// The centre a face of the shape should point away from: the shape's middle, or for the figure the
// middle of the limb the face belongs to.
std::map<int, Vec3> Centres(const MeshLibrary& lib, MeshShape shape) {
  std::map<int, Vec3> sums;
  std::map<int, int> counts;
  const MeshRange& r = lib.range(shape);
  for (uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; ++i) {
    const MeshVertex& v = lib.vertices()[lib.indices()[i]];
    sums[int(v.part)] += At(v);
    counts[int(v.part)] += 1;
  }
  for (auto& [part, sum] : sums) sum = sum / float(counts[part]);
  return sums;
}

TEST(MeshLibrary, EveryFaceWindsOutwardAndMatchesItsNormals) {
  MeshLibrary lib;
  for (MeshShape shape : {MeshShape::Box, MeshShape::Cylinder, MeshShape::Sphere, MeshShape::Cone,
                          MeshShape::Figure, MeshShape::Roof}) {
    SCOPED_TRACE(int(shape));
    auto centres = Centres(lib, shape);
    const MeshRange& r = lib.range(shape);
    ASSERT_GT(r.indexCount, 0u);
    ASSERT_EQ(r.indexCount % 3, 0u);
    for (uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; i += 3) {
      const MeshVertex& a = lib.vertices()[lib.indices()[i]];
      const MeshVertex& b = lib.vertices()[lib.indices()[i + 1]];
      const MeshVertex& c = lib.vertices()[lib.indices()[i + 2]];
      Vec3 wound = Cross(At(b) - At(a), At(c) - At(a));
      if (wound.Length() < 1e-7f) continue;  // a sliver at a pole
      Vec3 middle = (At(a) + At(b) + At(c)) / 3;
      EXPECT_GT(Dot(wound, middle - centres[int(a.part)]), 0)
          << "triangle " << i / 3 << " faces inward";
      Vec3 normal{a.normal[0], a.normal[1], a.normal[2]};
      EXPECT_GT(Dot(wound, normal), 0)
          << "triangle " << i / 3 << " has a normal against its winding";
    }
  }
}

TEST(MeshLibrary, ShapesFillTheExtentsSceneDataExpects) {
  MeshLibrary lib;
  struct Case {
    MeshShape shape;
    Vec3 lo, hi;
  };
  const Case cases[] = {
      {MeshShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {MeshShape::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {MeshShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {MeshShape::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {MeshShape::Roof, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {MeshShape::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shape));
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    const MeshRange& r = lib.range(c.shape);
    for (uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; ++i) {
      Vec3 p = At(lib.vertices()[lib.indices()[i]]);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    for (float d :
         {lo.x - c.lo.x, lo.y - c.lo.y, lo.z - c.lo.z, hi.x - c.hi.x, hi.y - c.hi.y, hi.z - c.hi.z})
      EXPECT_NEAR(d, 0, 1e-3f);
  }
  // The figure stands on its feet and is one unit tall.
  float bottom = 1e9f, top = -1e9f;
  const MeshRange& r = lib.range(MeshShape::Figure);
  for (uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; ++i) {
    float y = lib.vertices()[lib.indices()[i]].position[1];
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  EXPECT_FLOAT_EQ(bottom, 0);
  EXPECT_FLOAT_EQ(top, 1);
}

TEST(MeshLibrary, PlaneFacesUp) {
  MeshLibrary lib;
  const MeshRange& r = lib.range(MeshShape::Plane);
  for (uint32_t i = r.firstIndex; i < r.firstIndex + r.indexCount; i += 3) {
    const auto& v = lib.vertices();
    const auto& idx = lib.indices();
    Vec3 wound = Cross(At(v[idx[i + 1]]) - At(v[idx[i]]), At(v[idx[i + 2]]) - At(v[idx[i]]));
    EXPECT_GT(wound.y, 0);
  }
}

}  // namespace
}  // namespace mf
