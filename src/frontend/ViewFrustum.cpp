#include "frontend/ViewFrustum.h"

namespace mf {

// Each plane is the last row of the matrix plus or minus one of the first three (a point is in
// the volume when -w <= x, y, z <= w after the transform).
ViewFrustum::ViewFrustum(const Matrix& vp) {
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      float sign = side == 0 ? 1.0f : -1.0f;
      float c[4];
      for (int column = 0; column < 4; ++column)
        c[column] = vp.At(3, column) + sign * vp.At(axis, column);
      Vec3 normal{c[0], c[1], c[2]};
      float length = normal.Length();
      if (length < 1e-12f) length = 1;
      planes_[axis * 2 + side] = {normal / length, c[3] / length};
    }
  }
}

bool ViewFrustum::MayShow(Vec3 center, float radius) const {
  for (const Plane& p : planes_)
    if (Dot(p.normal, center) + p.offset < -radius) return false;
  return true;
}

}  // namespace mf
