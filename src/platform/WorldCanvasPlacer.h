#pragma once
// Puts the interface canvases that hang on 3D objects (the buildings' floating displays and their
// blow buttons) where their object appears on the screen, so they float above it and a click on
// them lands where they are drawn. Canvases behind the camera or under the ground are moved off
// the screen. The frame loop runs it after the late steps (the camera has moved) and before the
// pointer's dispatch.

#include "platform/Math.h"

namespace mf {

class Scene;

class WorldCanvasPlacer {
 public:
  // Moves every such canvas for a window of `screenSize` pixels, seen through the camera tagged
  // "MainCamera". Does nothing without that camera.
  static void Place(Scene& scene, Vec2 screenSize);
};

}  // namespace mf
