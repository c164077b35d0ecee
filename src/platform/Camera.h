#pragma once
// A camera looking along its object's forward axis, perspective or orthographic. The same maths
// serves the renderer and the screen-point ray, so what is clicked is what is drawn.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics.h"

namespace mf {

struct Camera final : ComponentOf<Camera> {
  Camera() { SkipFrameSteps(); }
  bool orthographic = false;
  float orthographicSize = 100;  // half the view's height in world units
  float fieldOfView = 60;        // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 3000;
  bool bloom = false;  // the bloom image effect

  // A ray from the camera through a screen point (pixels, top-left origin).
  Ray ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;
  // The screen point (pixels, top-left origin) of a world point; z is the depth along forward.
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
};

}  // namespace mf
