#pragma once
// The six planes of a view volume, taken from a projection-times-view matrix, and the test of a
// bounding sphere against them. The test is conservative: a sphere near a corner of the volume
// may pass although it lies outside (it is then drawn and clipped), but a sphere that touches the
// volume never fails.

#include <array>

#include "frontend/ViewProjection.h"
#include "platform/Math.h"

namespace mf {

class ViewFrustum {
 public:
  struct Sphere {
    Vec3 center;
    float radius = 0;
  };

  explicit ViewFrustum(const Matrix& viewProjection);
  // Whether a sphere of `radius` about `center` may show in the view.
  bool MayShow(Vec3 center, float radius) const;

 private:
  struct Plane {
    Vec3 normal;  // unit length, pointing into the volume
    float offset;
  };
  std::array<Plane, 6> planes_;
};

}  // namespace mf
