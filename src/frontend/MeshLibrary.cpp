#include "frontend/MeshLibrary.h"

#include <cmath>

#include "platform/Math.h"

namespace mf {

namespace {

constexpr int kSegments = 12;   // a multiple of 4, so round shapes reach the cube's faces
constexpr int kPlaneCells = 8;  // the ground is large: a grid keeps per-vertex fog and light smooth

void Normal(const float a[3], const float b[3], const float c[3], float out[3]) {
  Vec3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  Vec3 v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  Vec3 n = Cross(u, v).Normalized();
  out[0] = n.x;
  out[1] = n.y;
  out[2] = n.z;
}

}  // namespace

MeshLibrary::MeshLibrary() {
  const float lo[3] = {-0.5f, -0.5f, -0.5f}, hi[3] = {0.5f, 0.5f, 0.5f};
  BeginShape(MeshShape::Box);
  AddBox(lo, hi);
  EndShape(MeshShape::Box);
  BeginShape(MeshShape::Cylinder);
  AddCylinder();
  EndShape(MeshShape::Cylinder);
  BeginShape(MeshShape::Sphere);
  AddSphere();
  EndShape(MeshShape::Sphere);
  BeginShape(MeshShape::Cone);
  AddCone();
  EndShape(MeshShape::Cone);
  BeginShape(MeshShape::Plane);
  AddPlane();
  EndShape(MeshShape::Plane);
  BeginShape(MeshShape::Figure);
  AddFigure();
  EndShape(MeshShape::Figure);
  BeginShape(MeshShape::Roof);
  AddRoof();
  EndShape(MeshShape::Roof);
}

void MeshLibrary::BeginShape(MeshShape) { shapeStart_ = uint32_t(indices_.size()); }

void MeshLibrary::EndShape(MeshShape shape) {
  ranges_[size_t(shape)] = {shapeStart_, uint32_t(indices_.size()) - shapeStart_};
}

uint32_t MeshLibrary::Push(const float p[3], const float n[3], float u, float v, float part) {
  vertices_.push_back({{p[0], p[1], p[2]}, {n[0], n[1], n[2]}, {u, v}, part});
  return uint32_t(vertices_.size() - 1);
}

// Corners in counter-clockwise order seen from outside; uv (0,0) at a, (1,1) at c.
void MeshLibrary::AddQuad(const float a[3], const float b[3], const float c[3], const float d[3],
                          float part) {
  float n[3];
  Normal(a, b, c, n);
  uint32_t ia = Push(a, n, 0, 0, part), ib = Push(b, n, 1, 0, part);
  uint32_t ic = Push(c, n, 1, 1, part), id = Push(d, n, 0, 1, part);
  indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
}

void MeshLibrary::AddTriangle(const float a[3], const float b[3], const float c[3]) {
  float n[3];
  Normal(a, b, c, n);
  uint32_t ia = Push(a, n, 0, 0, 0), ib = Push(b, n, 1, 0, 0), ic = Push(c, n, 0.5f, 1, 0);
  indices_.insert(indices_.end(), {ia, ib, ic});
}

void MeshLibrary::AddBox(const float lo[3], const float hi[3], float part) {
  auto corner = [&](int x, int y, int z, float out[3]) {
    out[0] = x ? hi[0] : lo[0];
    out[1] = y ? hi[1] : lo[1];
    out[2] = z ? hi[2] : lo[2];
  };
  float c[8][3];
  for (int i = 0; i < 8; ++i) corner(i & 1, (i >> 1) & 1, (i >> 2) & 1, c[i]);
  // Corner i has x = bit 0, y = bit 1, z = bit 2. Side faces start at their bottom edge, so u runs
  // along the wall and v up it.
  constexpr int kFaces[6][4] = {{1, 0, 2, 3}, {4, 5, 7, 6}, {0, 4, 6, 2},
                                {5, 1, 3, 7}, {2, 6, 7, 3}, {0, 1, 5, 4}};
  for (const auto& f : kFaces) AddQuad(c[f[0]], c[f[1]], c[f[2]], c[f[3]], part);
}

void MeshLibrary::AddCylinder() {
  for (int i = 0; i < kSegments; ++i) {
    float a0 = 2 * kPi * float(i) / kSegments, a1 = 2 * kPi * float(i + 1) / kSegments;
    float x0 = 0.5f * std::cos(a0), z0 = 0.5f * std::sin(a0);
    float x1 = 0.5f * std::cos(a1), z1 = 0.5f * std::sin(a1);
    float n0[3] = {std::cos(a0), 0, std::sin(a0)}, n1[3] = {std::cos(a1), 0, std::sin(a1)};
    float b0[3] = {x0, -0.5f, z0}, b1[3] = {x1, -0.5f, z1}, t0[3] = {x0, 0.5f, z0},
          t1[3] = {x1, 0.5f, z1};
    float u0 = float(i) / kSegments, u1 = float(i + 1) / kSegments;
    uint32_t ib0 = Push(b0, n0, u0, 0, 0), ib1 = Push(b1, n1, u1, 0, 0);
    uint32_t it0 = Push(t0, n0, u0, 1, 0), it1 = Push(t1, n1, u1, 1, 0);
    indices_.insert(indices_.end(), {ib0, it0, it1, ib0, it1, ib1});
    float top[3] = {0, 0.5f, 0}, bottom[3] = {0, -0.5f, 0};
    AddTriangle(t0, top, t1);
    AddTriangle(b1, bottom, b0);
  }
}

void MeshLibrary::AddCone() {
  for (int i = 0; i < kSegments; ++i) {
    float a0 = 2 * kPi * float(i) / kSegments, a1 = 2 * kPi * float(i + 1) / kSegments;
    float b0[3] = {0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)};
    float b1[3] = {0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)};
    float apex[3] = {0, 0.5f, 0}, bottom[3] = {0, -0.5f, 0};
    AddTriangle(b0, apex, b1);
    AddTriangle(b1, bottom, b0);
  }
}

void MeshLibrary::AddSphere() {
  constexpr int kRings = 8;
  uint32_t first = uint32_t(vertices_.size());
  for (int r = 0; r <= kRings; ++r) {
    float phi = kPi * float(r) / kRings;
    for (int s = 0; s <= kSegments; ++s) {
      float theta = 2 * kPi * float(s) / kSegments;
      float n[3] = {std::sin(phi) * std::cos(theta), -std::cos(phi),
                    std::sin(phi) * std::sin(theta)};
      float p[3] = {0.5f * n[0], 0.5f * n[1], 0.5f * n[2]};
      Push(p, n, float(s) / kSegments, float(r) / kRings, 0);
    }
  }
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      uint32_t a = first + uint32_t(r * (kSegments + 1) + s), b = a + kSegments + 1;
      indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  }
}

// The unit square on y = 0 facing up, as a grid of cells; uv runs 0..1 over the whole square.
void MeshLibrary::AddPlane() {
  const float up[3] = {0, 1, 0};
  uint32_t first = uint32_t(vertices_.size());
  for (int row = 0; row <= kPlaneCells; ++row) {
    for (int col = 0; col <= kPlaneCells; ++col) {
      float u = float(col) / kPlaneCells, v = float(row) / kPlaneCells;
      float p[3] = {u - 0.5f, 0, v - 0.5f};
      Push(p, up, u, v, 0);
    }
  }
  for (int row = 0; row < kPlaneCells; ++row) {
    for (int col = 0; col < kPlaneCells; ++col) {
      uint32_t a = first + uint32_t(row * (kPlaneCells + 1) + col), b = a + kPlaneCells + 1;
      indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  }
}

// A person one unit tall with feet at y = 0: legs, body, head and arms, each a box tagged with its
// limb so the vertex shader can swing it.
void MeshLibrary::AddFigure() {
  struct Piece {
    float lo[3], hi[3];
    FigurePart part;
  };
  const Piece pieces[] = {
      {{-0.13f, 0.0f, -0.07f}, {-0.02f, 0.45f, 0.07f}, FigurePart::LeftLeg},
      {{0.02f, 0.0f, -0.07f}, {0.13f, 0.45f, 0.07f}, FigurePart::RightLeg},
      {{-0.15f, 0.45f, -0.09f}, {0.15f, 0.8f, 0.09f}, FigurePart::Body},
      {{-0.09f, 0.8f, -0.09f}, {0.09f, 1.0f, 0.09f}, FigurePart::Head},
      {{-0.25f, 0.42f, -0.05f}, {-0.16f, 0.78f, 0.05f}, FigurePart::LeftArm},
      {{0.16f, 0.42f, -0.05f}, {0.25f, 0.78f, 0.05f}, FigurePart::RightArm},
  };
  for (const Piece& p : pieces) AddBox(p.lo, p.hi, float(p.part));
}

// A pitched roof over the unit square: the ridge runs along x at the top, the eaves at the bottom.
void MeshLibrary::AddRoof() {
  const float e0[3] = {-0.5f, -0.5f, -0.5f}, e1[3] = {0.5f, -0.5f, -0.5f};
  const float e2[3] = {0.5f, -0.5f, 0.5f}, e3[3] = {-0.5f, -0.5f, 0.5f};
  const float r0[3] = {-0.5f, 0.5f, 0}, r1[3] = {0.5f, 0.5f, 0};
  AddQuad(e0, r0, r1, e1);  // slope facing -z
  AddQuad(e2, r1, r0, e3);  // slope facing +z
  AddTriangle(e3, r0, e0);  // gable at x = -0.5
  AddTriangle(e1, r1, e2);  // gable at x = +0.5
  AddQuad(e0, e1, e2, e3);  // underside
}

}  // namespace mf
