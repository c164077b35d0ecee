/*
 * Writes projection times view straight into rows built from the camera object's axes and
 * position; the -Dot(axis, c) terms make coordinates relative to the camera.
 */
#include "frontend/ViewProjection.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace mf {

Matrix ViewProjection(const Camera& camera, float aspect) {
  const SceneObject& o = camera.gameObject();
  Vec3 r = o.right(), u = o.up(), f = o.forward(), c = o.position();
  float n = camera.nearClip, far = camera.farClip;
  Matrix vp;
  if (camera.orthographic) {
    float sx = 1 / (camera.orthographicSize * aspect), sy = 1 / camera.orthographicSize;
    vp.SetRow(0, r.x * sx, r.y * sx, r.z * sx, -Dot(r, c) * sx);
    vp.SetRow(1, u.x * sy, u.y * sy, u.z * sy, -Dot(u, c) * sy);
    // Maps depth linearly to -1..1: n = 1 and far = 3 give a = 1, b = -2, so depth 1 becomes -1
    // and depth 3 becomes 1.
    float a = 2 / (far - n), b = -(far + n) / (far - n);
    vp.SetRow(2, f.x * a, f.y * a, f.z * a, -Dot(f, c) * a + b);
    vp.SetRow(3, 0, 0, 0, 1);
    return vp;
  }
  float t = 1 / std::tan(camera.fieldOfView * kDegToRad / 2);
  float sx = t / aspect, sy = t;
  vp.SetRow(0, r.x * sx, r.y * sx, r.z * sx, -Dot(r, c) * sx);
  vp.SetRow(1, u.x * sy, u.y * sy, u.z * sy, -Dot(u, c) * sy);
  // Row 3 makes w the depth, so z reaches -1..1 only after the divide: n = 1, far = 3 give a = 2,
  // b = -3, and depth 3 yields 3 / 3 = 1.
  float a = (far + n) / (far - n), b = -2 * far * n / (far - n);
  vp.SetRow(2, f.x * a, f.y * a, f.z * a, -Dot(f, c) * a + b);
  vp.SetRow(3, f.x, f.y, f.z, -Dot(f, c));
  return vp;
}

}  // namespace mf
