#pragma once
// The vertex data of every shape scene data builds its models from (platform MeshShape), made once
// on the CPU with no GL calls so the shapes can be checked in tests. All shapes share one vertex
// and one index array; each shape is a range of indices into them. Faces wind counter-clockwise
// seen from outside (outward normals by the right-hand rule on the raw coordinates).

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Renderers.h"

namespace mf {

struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];  // per face 0..1; window patterns tile along u
  float part;   // Figure only: which limb the vertex belongs to (FigurePart), else 0
};

// Limbs of the walking figure, each swinging about its own joint.
enum class FigurePart { Body = 0, LeftLeg = 1, RightLeg = 2, LeftArm = 3, RightArm = 4, Head = 5 };

struct MeshRange {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class MeshLibrary {
 public:
  static constexpr int kShapeCount = int(MeshShape::Roof) + 1;

  MeshLibrary();

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const MeshRange& range(MeshShape shape) const { return ranges_[size_t(shape)]; }

 private:
  void BeginShape(MeshShape shape);
  void EndShape(MeshShape shape);
  // A box between two corners, optionally tagged as a figure limb.
  void AddBox(const float lo[3], const float hi[3], float part = 0);
  void AddQuad(const float a[3], const float b[3], const float c[3], const float d[3],
               float part = 0);
  void AddTriangle(const float a[3], const float b[3], const float c[3]);
  void AddPlane();
  void AddCylinder();
  void AddCone();
  void AddSphere();
  void AddFigure();
  void AddRoof();
  uint32_t Push(const float p[3], const float n[3], float u, float v, float part);

  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::array<MeshRange, kShapeCount> ranges_{};
  uint32_t shapeStart_ = 0;
};

}  // namespace mf
