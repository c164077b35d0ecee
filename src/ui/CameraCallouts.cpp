/*
 * Forwards calls that need only a Scene to the city, the controls or the building panel, looking
 * the target up each time. A call whose target is absent does nothing.
 */
#include "ui/CameraCallouts.h"

#include "city/CityManager.h"
#include "platform/Scene.h"
#include "ui/BuildingStats.h"
#include "ui/GameplayControls.h"

namespace mf {

namespace {

template <class T>
T* OnInternal(Scene& scene) {
  SceneObject* internal = scene.FindWithTag("Internal");
  return internal ? internal->Get<T>() : nullptr;
}

}  // namespace

void CameraCallouts::RestrictZombieMovement(Scene& scene) {
  if (auto* city = OnInternal<CityManager>(scene)) city->RestrictZombieMovement();
}

void CameraCallouts::ShowBuildingCanvas(Scene& scene) {
  if (auto* controls = OnInternal<GameplayControls>(scene)) controls->ShowBuildingCanvas();
}

// Selects the building only while the panel shows none; with updateStats set the call is dropped,
// so an open panel keeps its building until the flag is cleared.
void CameraCallouts::ShowBuildingStats(Scene& scene, const std::string& buildingName) {
  SceneObject* canvas = scene.Find("CanvasBuilding");
  auto* stats = canvas ? canvas->Get<BuildingStats>() : nullptr;
  if (stats && !stats->updateStats) stats->SetBuilding(buildingName);
}

void CameraCallouts::SetEmptyToDestroy(Scene& scene, const std::string& lotName, Vec3 lotPosition) {
  if (auto* city = OnInternal<CityManager>(scene)) city->SetEmptyToDestroy(lotName, lotPosition);
}

}  // namespace mf
