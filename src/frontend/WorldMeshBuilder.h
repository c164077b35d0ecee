#pragma once
// Bakes the collected instances of the shapes that do not animate into one list of world-space
// vertices and indices a frame, in drawing order, so that the drawer draws each stretch of baked
// runs of one pass and one program with a single plain draw. Triangles the rasteriser would cull
// as back faces (opaque meshes facing away from the camera; shadows whose flattened copy faces
// away) are left out here already: a software rasteriser shades, clips and sets up every vertex
// and triangle on one thread before it culls, and the city is mostly boxes (the buildings'
// floors) that show at most three of their six faces. The baked vertices carry what the mesh
// vertex shader works out from an instance (world position and normal, the face's window count,
// colour and emission; the window pattern picks the program), so both paths give the same
// picture. Walking figures animate per vertex and stay instanced. Pure computation: no GL, so
// tests check it headless.

#include <array>
#include <cstdint>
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

class WorldMeshBuilder {
 public:
  // Takes each shape's geometry from `library`.
  explicit WorldMeshBuilder(const MeshLibrary& library);

  // Whether runs of this shape are baked (all but the animated walking figure).
  static bool Bakes(MeshShape shape) { return shape != MeshShape::Figure; }

  // Bakes the instances of every baked run, in the order of `runs`, for a camera at `viewer`.
  void Build(const std::vector<DrawRun>& runs, const std::vector<Instance>& instances,
             const Viewpoint& viewer);

  const std::vector<WorldVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  // One range per run passed to Build(), in the same order.
  const std::vector<BakedRange>& ranges() const { return ranges_; }

 private:
  // A shape's own vertices, and its indices counted from the first of them; its distinct
  // normals (a box has six), and which of them each vertex has.
  struct Shape {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Vec3> normals;
    std::vector<uint32_t> normalOf;
  };
  // A distinct normal of the shape being baked, turned into the world, and its face's windows.
  struct Facing {
    bool done = false;
    Vec3 normal;
    float windowCount = 1;
  };
  void Bake(const Shape& shape, const Instance& in, RenderPass pass, const Viewpoint& viewer);
  uint32_t Emit(const Shape& shape, uint32_t vertex, const Instance& in);

  std::array<Shape, MeshLibrary::kShapeCount> shapes_;
  std::vector<WorldVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<BakedRange> ranges_;
  // Per vertex of the shape being baked: its world position, and its number among the baked
  // vertices once a kept triangle uses it.
  std::vector<Vec3> world_;
  std::vector<uint32_t> baked_;
  std::vector<Facing> facings_;
};

}  // namespace mf
