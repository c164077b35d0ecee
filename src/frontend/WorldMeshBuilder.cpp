#include "frontend/WorldMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mf {

namespace {

Vec3 At(const float p[3]) { return {p[0], p[1], p[2]}; }

// The instance's placement without its translation, applied to a direction.
Vec3 Turn(const Instance& in, const float d[3]) {
  return {in.row0[0] * d[0] + in.row0[1] * d[1] + in.row0[2] * d[2],
          in.row1[0] * d[0] + in.row1[1] * d[1] + in.row1[2] * d[2],
          in.row2[0] * d[0] + in.row2[1] * d[1] + in.row2[2] * d[2]};
}

// Windows along a wall: one every 7 world units of the face's width, measured along the face's
// horizontal direction (along x for a face looking up or down).
float WindowCount(const Instance& in, Vec3 normal) {
  bool wall = std::abs(normal.y) < 0.5f;
  const float tangent[3] = {wall ? -normal.z : 1.0f, 0, wall ? normal.x : 0.0f};
  float width = Turn(in, tangent).Length();
  return std::max(1.0f, std::floor(width / 7.0f + 0.5f));
}

Vec3 Place(const Instance& in, const float p[3]) {
  return Vec3{in.row0[3], in.row1[3], in.row2[3]} + Turn(in, p);
}

// Where the shadow pass lays a point: along the sun onto the ground, as the vertex shader does.
Vec3 OnGround(Vec3 p) {
  Vec3 ground = p - kSunDirection * (std::max(p.y, 0.0f) / std::max(kSunDirection.y, 0.2f));
  ground.y = 0.06f;
  return ground;
}

// Whether the triangle, wound counter-clockwise seen from its front, shows its front to the
// viewer. A triangle seen almost edge on is kept: the rasteriser decides those, and the few
// pixels it may cover must not go missing.
bool FacesViewer(Vec3 a, Vec3 b, Vec3 c, const Viewpoint& viewer) {
  Vec3 normal = Cross(b - a, c - a);
  Vec3 toViewer = viewer.From(a);
  constexpr float kEdgeOn = 1e-4f;  // the cosine below which a triangle counts as edge on
  return Dot(normal, toViewer) > -kEdgeOn * normal.Length() * toViewer.Length();
}

constexpr uint32_t kNotBaked = ~0u;

}  // namespace

WorldMeshBuilder::WorldMeshBuilder(const MeshLibrary& library) {
  for (int s = 0; s < MeshLibrary::kShapeCount; ++s) {
    const MeshRange& range = library.range(MeshShape(s));
    if (range.indexCount == 0) continue;
    auto begin = library.indices().begin() + range.firstIndex;
    auto end = begin + range.indexCount;
    uint32_t first = *std::min_element(begin, end), last = *std::max_element(begin, end);
    Shape& shape = shapes_[size_t(s)];
    shape.vertices.assign(library.vertices().begin() + first,
                          library.vertices().begin() + last + 1);
    for (auto i = begin; i != end; ++i) shape.indices.push_back(*i - first);
    for (const MeshVertex& v : shape.vertices) {
      Vec3 n{v.normal[0], v.normal[1], v.normal[2]};
      auto known = std::find(shape.normals.begin(), shape.normals.end(), n);
      shape.normalOf.push_back(uint32_t(known - shape.normals.begin()));
      if (known == shape.normals.end()) shape.normals.push_back(n);
    }
  }
}

void WorldMeshBuilder::Build(const std::vector<DrawRun>& runs,
                             const std::vector<Instance>& instances, const Viewpoint& viewer) {
  vertices_.clear();
  indices_.clear();
  ranges_.clear();
  for (const DrawRun& run : runs) {
    BakedRange range{indices_.size(), 0};
    if (Bakes(run.shape)) {
      const Shape& shape = shapes_[size_t(run.shape)];
      for (size_t i = run.first; i < run.first + run.count; ++i)
        Bake(shape, instances[i], run.pass, viewer);
      range.indexCount = indices_.size() - range.firstIndex;
    }
    ranges_.push_back(range);
  }
}

void WorldMeshBuilder::Bake(const Shape& shape, const Instance& in, RenderPass pass,
                            const Viewpoint& viewer) {
  world_.clear();
  for (const MeshVertex& v : shape.vertices) world_.push_back(Place(in, v.position));
  baked_.assign(shape.vertices.size(), kNotBaked);
  facings_.assign(shape.normals.size(), Facing{});
  bool cull = pass != RenderPass::Transparent;
  bool shadow = pass == RenderPass::Shadow;
  for (size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
    const uint32_t* corner = &shape.indices[t];
    if (cull) {
      Vec3 a = world_[corner[0]], b = world_[corner[1]], c = world_[corner[2]];
      if (shadow) a = OnGround(a), b = OnGround(b), c = OnGround(c);
      if (!FacesViewer(a, b, c, viewer)) continue;
    }
    for (int k = 0; k < 3; ++k) {
      uint32_t& baked = baked_[corner[k]];
      if (baked == kNotBaked) baked = Emit(shape, corner[k], in);
      indices_.push_back(baked);
    }
  }
}

uint32_t WorldMeshBuilder::Emit(const Shape& shape, uint32_t vertex, const Instance& in) {
  const MeshVertex& v = shape.vertices[vertex];
  Facing& facing = facings_[shape.normalOf[vertex]];
  if (!facing.done) {
    facing = {true, Turn(in, v.normal).Normalized(), WindowCount(in, At(v.normal))};
  }
  WorldVertex out;
  Vec3 world = world_[vertex], n = facing.normal;
  out.position[0] = world.x, out.position[1] = world.y, out.position[2] = world.z;
  out.normal[0] = n.x, out.normal[1] = n.y, out.normal[2] = n.z;
  out.uv[0] = v.uv[0], out.uv[1] = v.uv[1];
  out.windowCount = facing.windowCount;
  std::memcpy(out.color, in.color, sizeof out.color);
  std::memcpy(out.emission, in.emission, sizeof out.emission);
  vertices_.push_back(out);
  return uint32_t(vertices_.size() - 1);
}

}  // namespace mf
