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

// A triangle's normal by the right-hand rule on its corners, unit length (zero when it has no
// area).
Vec3 PlaneNormal(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = Cross(b - a, c - a);
  float length = n.Length();
  return length > 1e-12f ? n * (1 / length) : Vec3{};
}

// Which way a triangle's copy flattened along the sun faces: +1 up, -1 down, 0 edge on.
int ShadowSide(Vec3 a, Vec3 b, Vec3 c) {
  float up = Cross(OnGround(b) - OnGround(a), OnGround(c) - OnGround(a)).y;
  constexpr float kEdgeOn = 1e-6f;
  return up > kEdgeOn ? 1 : (up < -kEdgeOn ? -1 : 0);
}

// The same placement, colour, emission and parameters.
bool SameInstance(const Instance& a, const Instance& b) {
  auto same = [](const float(&x)[4], const float(&y)[4]) { return std::equal(x, x + 4, y); };
  return same(a.row0, b.row0) && same(a.row1, b.row1) && same(a.row2, b.row2) &&
         same(a.color, b.color) && same(a.emission, b.emission) && same(a.params, b.params);
}

// A face shows its front to the viewer unless it faces away from it by more than this share of
// the distance: edge on, the rasteriser decides, and the few pixels it may cover must not go
// missing. Erring toward keeping costs a triangle the rasteriser culls.
constexpr float kEdgeOnShare = 1e-3f;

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
    // The triangles by the plane they face along, in the order the planes first come.
    std::vector<std::pair<Vec3, std::vector<uint32_t>>> planes;
    for (size_t t = 0; t + 2 < shape.indices.size(); t += 3) {
      const uint32_t* corner = &shape.indices[t];
      Vec3 n = PlaneNormal(At(shape.vertices[corner[0]].position),
                           At(shape.vertices[corner[1]].position),
                           At(shape.vertices[corner[2]].position));
      auto same = [n](const auto& plane) { return Distance(plane.first, n) < 1e-4f; };
      auto plane = std::find_if(planes.begin(), planes.end(), same);
      if (plane == planes.end() || n == Vec3{}) plane = planes.insert(planes.end(), {n, {}});
      plane->second.insert(plane->second.end(), corner, corner + 3);
    }
    for (const auto& [normal, indices] : planes) {
      shape.groups.push_back({uint32_t(shape.grouped.size()), uint32_t(indices.size())});
      shape.grouped.insert(shape.grouped.end(), indices.begin(), indices.end());
    }
  }
}

void WorldMeshBuilder::Build(const Frame& frame, const Viewpoint& viewer) {
  ++frame_;
  indices_.clear();
  ranges_.clear();
  changed_.clear();
  repacked_ = false;
  baked_ = 0;
  for (const DrawRun& run : frame.runs) {
    BakedRange range{indices_.size(), 0};
    if (Bakes(run.shape)) {
      for (size_t i = run.first; i < run.first + run.count; ++i)
        List(Find(frame.sources[i], run.shape, frame.instances[i]), run.pass, viewer);
      range.indexCount = indices_.size() - range.firstIndex;
    }
    ranges_.push_back(range);
  }
  if (frame_ % 64 == 0) Forget();
}

const WorldMeshBuilder::Entry& WorldMeshBuilder::Find(const void* source, MeshShape shape,
                                                      const Instance& in) {
  auto [it, added] = entries_.try_emplace(Key{source, shape});
  Entry& entry = it->second;
  entry.lastUsed = frame_;
  if (!added && SameInstance(entry.instance, in)) return entry;
  entry.instance = in;
  entry.shape = shape;
  Allocate(entry, shapes_[size_t(shape)].vertices.size());
  Bake(entry);
  NoteChanged(entry);
  return entry;
}

// Gives the entry a stretch of `vertexCount` vertices: its own when that is the size it has.
void WorldMeshBuilder::Allocate(Entry& entry, size_t vertexCount) {
  if (entry.vertexCount == vertexCount) return;
  unusedVertices_ += entry.vertexCount;
  entry.firstVertex = vertices_.size();
  entry.vertexCount = vertexCount;
  vertices_.resize(vertices_.size() + vertexCount);
}

void WorldMeshBuilder::NoteChanged(const Entry& entry) {
  if (!changed_.empty() && changed_.back().first + changed_.back().count == entry.firstVertex)
    changed_.back().count += entry.vertexCount;
  else
    changed_.push_back({entry.firstVertex, entry.vertexCount});
}

// Bakes the entry's instance into its stretch of vertices, and works out its faces' planes.
void WorldMeshBuilder::Bake(Entry& entry) {
  ++baked_;
  const Shape& shape = shapes_[size_t(entry.shape)];
  const Instance& in = entry.instance;
  facings_.assign(shape.normals.size(), Facing{});
  for (size_t k = 0; k < shape.vertices.size(); ++k) {
    const MeshVertex& v = shape.vertices[k];
    Facing& facing = facings_[shape.normalOf[k]];
    if (!facing.done)
      facing = {true, Turn(in, v.normal).Normalized(), WindowCount(in, At(v.normal))};
    WorldVertex& out = vertices_[entry.firstVertex + k];
    Vec3 world = Place(in, v.position), n = facing.normal;
    out.position[0] = world.x, out.position[1] = world.y, out.position[2] = world.z;
    out.normal[0] = n.x, out.normal[1] = n.y, out.normal[2] = n.z;
    out.uv[0] = v.uv[0], out.uv[1] = v.uv[1];
    out.windowCount = facing.windowCount;
    std::memcpy(out.color, in.color, sizeof out.color);
    std::memcpy(out.emission, in.emission, sizeof out.emission);
  }
  auto world = [&](uint32_t k) { return At(vertices_[entry.firstVertex + k].position); };
  entry.reach = 0;
  for (uint32_t k = 0; k < shape.vertices.size(); ++k)
    entry.reach = std::max(entry.reach, world(k).Length());
  entry.faces.clear();
  for (const Group& group : shape.groups) {
    const uint32_t* corner = &shape.grouped[group.firstIndex];
    Face face{PlaneNormal(world(corner[0]), world(corner[1]), world(corner[2]))};
    face.nearest = Dot(face.normal, world(corner[0]));
    int side = ShadowSide(world(corner[0]), world(corner[1]), world(corner[2]));
    for (uint32_t i = 0; i < group.indexCount; ++i) {
      face.nearest = std::min(face.nearest, Dot(face.normal, world(corner[i])));
      if (i % 3 == 0 &&
          ShadowSide(world(corner[i]), world(corner[i + 1]), world(corner[i + 2])) != side)
        side = 0;
    }
    face.shadowSide = int8_t(side);
    entry.faces.push_back(face);
  }
}

// Adds the indices of the entry's faces that can show in the pass.
void WorldMeshBuilder::List(const Entry& entry, RenderPass pass, const Viewpoint& viewer) {
  const Shape& shape = shapes_[size_t(entry.shape)];
  const uint32_t base = uint32_t(entry.firstVertex);
  auto add = [&](const uint32_t* first, size_t count) {
    for (size_t i = 0; i < count; ++i) indices_.push_back(base + first[i]);
  };
  if (pass == RenderPass::Transparent) {
    add(shape.indices.data(), shape.indices.size());
    return;
  }
  // A shadow's flattened copy lies on the ground: it faces the viewer when it faces the side of
  // the ground the viewer is on.
  float above = viewer.at.y - 0.06f * viewer.w;
  int viewerSide = above > 0 ? 1 : (above < 0 ? -1 : 0);
  // At least the distance from the viewer to any of the entry's vertices.
  float reach = viewer.at.Length() + viewer.w * entry.reach;
  for (size_t g = 0; g < shape.groups.size(); ++g) {
    const Face& face = entry.faces[g];
    bool shows =
        pass == RenderPass::Shadow
            ? face.shadowSide == 0 || viewerSide == 0 || face.shadowSide == viewerSide
            : Dot(face.normal, viewer.at) - viewer.w * face.nearest > -kEdgeOnShare * reach;
    if (shows) add(&shape.grouped[shape.groups[g].firstIndex], shape.groups[g].indexCount);
  }
}

// Lets go of the instances not drawn for a while, and packs the kept vertices together once
// more of them lie unused than are kept.
void WorldMeshBuilder::Forget() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed <= kForgetAfterFrames) {
      ++it;
      continue;
    }
    unusedVertices_ += it->second.vertexCount;
    it = entries_.erase(it);
  }
  if (unusedVertices_ * 2 > vertices_.size()) Repack();
}

// Lays the kept instances' vertices out anew, end to end. This frame's indices are listed
// already, so they move with them.
void WorldMeshBuilder::Repack() {
  std::vector<WorldVertex> packed;
  packed.reserve(vertices_.size() - unusedVertices_);
  std::vector<std::pair<size_t, size_t>> moves;  // old first vertex, new first vertex
  for (auto& [key, entry] : entries_) {
    size_t count = entry.vertexCount;
    moves.emplace_back(entry.firstVertex, packed.size());
    packed.insert(packed.end(), vertices_.begin() + long(entry.firstVertex),
                  vertices_.begin() + long(entry.firstVertex + count));
    entry.firstVertex = moves.back().second;
  }
  std::sort(moves.begin(), moves.end());
  for (uint32_t& index : indices_) {
    auto move = std::upper_bound(moves.begin(), moves.end(), std::pair{size_t(index), ~size_t(0)});
    --move;
    index = uint32_t(index - move->first + move->second);
  }
  vertices_ = std::move(packed);
  unusedVertices_ = 0;
  repacked_ = true;
  changed_.assign(1, {0, vertices_.size()});
}

}  // namespace mf
