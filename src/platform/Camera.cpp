/*
 * Converts between window pixels and world space through the camera object's position and axes.
 * Both methods pass through coordinates running from -1 to 1, x to the right and y upward, so at
 * width 1280 pixel 320 becomes nx = -0.5.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/SceneObject.h"

namespace mf {

Ray Camera::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
  const SceneObject& o = gameObject();
  float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  float nx = 2 * screenPoint.x / screenSize.x - 1;
  float ny = 1 - 2 * screenPoint.y / screenSize.y;
  Vec3 right = o.right(), up = o.up(), forward = o.forward();
  if (orthographic) {
    Vec3 origin =
        o.position() + right * (nx * orthographicSize * aspect) + up * (ny * orthographicSize);
    return {origin, forward};
  }
  float t = std::tan(fieldOfView * kDegToRad / 2);
  Vec3 dir = forward + right * (nx * t * aspect) + up * (ny * t);
  return {o.position(), dir.Normalized()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const SceneObject& o = gameObject();
  float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  Vec3 d = world - o.position();
  float x = Dot(d, o.right()), y = Dot(d, o.up()), z = Dot(d, o.forward());
  float nx, ny;
  if (orthographic) {
    nx = x / (orthographicSize * aspect);
    ny = y / orthographicSize;
  } else {
    float t = std::tan(fieldOfView * kDegToRad / 2);
    // The floor keeps a point on or behind the camera plane from dividing by zero or mirroring
    // across the screen. The returned z stays unclamped, so z <= 0 still tells such a point apart.
    float depth = z > 1e-6f ? z : 1e-6f;
    nx = x / (depth * t * aspect);
    ny = y / (depth * t);
  }
  return {(nx + 1) / 2 * screenSize.x, (1 - ny) / 2 * screenSize.y, z};
}

}  // namespace mf
