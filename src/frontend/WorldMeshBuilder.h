#pragma once
// Keeps the instances of the shapes that do not animate baked into world-space vertices, from
// frame to frame: an instance is baked once, when it first shows or when what it looks like
// changed (a building built, destroyed or grown, a gun turned), and each frame only lists, in
// drawing order, the indices of the faces that can show. The drawer uploads the vertices that
// changed and this frame's indices, and draws each stretch of baked runs of one pass and one
// program with a single plain draw.
//
// Faces the rasteriser would cull as back faces (opaque meshes facing away from the camera;
// shadows whose flattened copy faces away) are left out of the indices already: a software
// rasteriser shades, clips and sets up every vertex and triangle on one thread before it culls,
// and the city is mostly boxes (the buildings' floors) that show at most three of their six
// faces. A shape's triangles are grouped by the plane they face along, so that this costs one
// test per face and frame. The baked vertices carry what the mesh vertex shader works out from an
// instance (world position and normal, the face's window count, colour and emission; the window
// pattern picks the program), so both paths give the same picture. Walking figures animate per
// vertex and stay instanced. Pure computation: no GL, so tests check it headless.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/MeshLibrary.h"
#include "frontend/RenderItems.h"

namespace mf {

// One baked vertex, as the world mesh vertex shader reads it.
struct WorldVertex {
  float position[3];
  float normal[3];  // unit length
  float uv[2];
  float windowCount;  // windows along the face: one every 7 world units of its width, at least 1
  float color[4];
  float emission[3];
};
static_assert(sizeof(WorldVertex) == 64);

// Where a baked run's indices lie in indices(); count 0 for a run left instanced.
struct BakedRange {
  size_t firstIndex = 0, indexCount = 0;
};

// A stretch of vertices() that changed since the last Build().
struct VertexSpan {
  size_t first = 0, count = 0;
};

class WorldMeshBuilder {
 public:
  // Instances not drawn for this many frames are let go (a destroyed building's, a view's that
  // is far away); their vertices are reused when the kept ones are packed again.
  static constexpr uint32_t kForgetAfterFrames = 300;

  // Takes each shape's geometry from `library`.
  explicit WorldMeshBuilder(const MeshLibrary& library);

  // Whether runs of this shape are baked (all but the animated walking figure).
  static bool Bakes(MeshShape shape) { return shape != MeshShape::Figure; }

  // What one frame hands over: the collected runs and instances, and what each instance was
  // collected from (`sources[i]`, its mesh renderer): an instance is baked again only when its
  // source's instance or shape is not what it was.
  struct Frame {
    const std::vector<DrawRun>& runs;
    const std::vector<Instance>& instances;
    const std::vector<const void*>& sources;
  };
  // Lists the faces of every baked run, in the order of the runs, for a camera at `viewer`.
  void Build(const Frame& frame, const Viewpoint& viewer);

  // Every kept instance's vertices, and stretches no longer used.
  const std::vector<WorldVertex>& vertices() const { return vertices_; }
  // This frame's indices into vertices().
  const std::vector<uint32_t>& indices() const { return indices_; }
  // One range per run passed to Build(), in the same order.
  const std::vector<BakedRange>& ranges() const { return ranges_; }
  // What the last Build() changed in vertices(): the whole of it once it was packed anew.
  const std::vector<VertexSpan>& changed() const { return changed_; }
  bool repacked() const { return repacked_; }
  // Instances the last Build() baked.
  int baked() const { return baked_; }

 private:
  // Triangles of a shape that face along one plane, consecutive in the shape's grouped indices.
  struct Group {
    uint32_t firstIndex, indexCount;
  };
  // A shape's own vertices; its indices counted from the first of them, as the library has them
  // and grouped by plane; its distinct normals (a box has six) and which of them each vertex has.
  struct Shape {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices, grouped;
    std::vector<Group> groups;
    std::vector<Vec3> normals;
    std::vector<uint32_t> normalOf;
  };
  // A group of a baked instance in the world: its plane's unit normal (zero for a group that
  // always shows) and the least distance along it of its vertices; which side its shadow's
  // flattened copy faces (+1 up, -1 down, 0 when that cannot be told).
  struct Face {
    Vec3 normal;
    float nearest = 0;
    int8_t shadowSide = 0;
  };
  struct Key {
    const void* source;
    MeshShape shape;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.source) * 31 + size_t(k.shape);
    }
  };
  struct Entry {
    Instance instance;
    MeshShape shape;
    size_t firstVertex = 0, vertexCount = 0;
    std::vector<Face> faces;
    float reach = 0;  // the farthest of its vertices from the world's origin
    uint32_t lastUsed = 0;
  };
  // A distinct normal of the shape being baked, turned into the world, and its face's windows.
  struct Facing {
    bool done = false;
    Vec3 normal;
    float windowCount = 1;
  };

  const Entry& Find(const void* source, MeshShape shape, const Instance& in);
  void Allocate(Entry& entry, size_t vertexCount);
  void Bake(Entry& entry);
  void NoteChanged(const Entry& entry);
  void List(const Entry& entry, RenderPass pass, const Viewpoint& viewer);
  void Forget();
  void Repack();

  std::array<Shape, MeshLibrary::kShapeCount> shapes_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<WorldVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<BakedRange> ranges_;
  std::vector<VertexSpan> changed_;
  size_t unusedVertices_ = 0;
  bool repacked_ = false;
  int baked_ = 0;
  uint32_t frame_ = 0;
  std::vector<Facing> facings_;
};

}  // namespace mf
