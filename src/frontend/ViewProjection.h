#pragma once
// The projection-times-view matrix of a scene camera, as the shaders take it. No GL here: the
// scene collector culls with it and the drawers upload it.

#include "platform/Math.h"

namespace mf {

struct Camera;

// Column-major 4x4 matrix as GL takes it.
struct Matrix {
  float m[16] = {};
  void SetRow(int row, float a, float b, float c, float d) {
    m[row] = a;
    m[4 + row] = b;
    m[8 + row] = c;
    m[12 + row] = d;
  }
  float At(int row, int column) const { return m[column * 4 + row]; }
};

// Projection times view for a camera object, in the same terms Camera::ScreenPointToRay uses:
// screen right is the object's right, screen up its up, depth along its forward.
Matrix ViewProjection(const Camera& camera, float aspect);

}  // namespace mf
