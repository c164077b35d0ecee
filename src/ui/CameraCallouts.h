#pragma once
// The calls the city camera makes into the rest of the city when the player taps a building or an
// empty lot: holding zombie dispatch, opening the building panel and its statistics overlay, and
// marking the lot the build panel works on. Each finds its component through the scene at the
// moment of use and does nothing while that component is absent (a scene built for a test).

#include <string>

#include "platform/Math.h"

namespace mf {

class Scene;

class CameraCallouts {
 public:
  static void RestrictZombieMovement(Scene& scene);
  static void ShowBuildingCanvas(Scene& scene);
  // Fills the building panel's overlay for the building of that name, unless it is already
  // following one.
  static void ShowBuildingStats(Scene& scene, const std::string& buildingName);
  static void SetEmptyToDestroy(Scene& scene, const std::string& lotName, Vec3 lotPosition);
};

}  // namespace mf
