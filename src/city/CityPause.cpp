// Pausing the city while a dialog covers it or the level is over: a set of flags that stop the
// city tick, every building and every horde and block the camera's touch input. The clock runs on.
#include "city/Building.h"
#include "city/CityCamera.h"
#include "city/CityManager.h"
#include "platform/Game.h"

namespace mf {

namespace {

void SetCameraPaused(const Scene& scene, bool paused) {
  SceneObject* camera = scene.FindWithTag("MainCamera");
  if (auto* input = camera ? camera->Get<CityCamera>() : nullptr) input->HoldStill(paused);
}

}  // namespace

void CityManager::ForEachBuildingInPauseOrder(const std::function<void(Building&)>& visit) {
  for (int kind : {kKindSurvival, kKindFlat, kKindHospital, kKindLab, kKindPolice, kKindMilitary,
                   kKindBank, kKindFlat8})
    for (Building* b : KindList(kind)) visit(*b);
}

void CityManager::PauseGame() {
  pauseGame = true;
  ForEachBuildingInPauseOrder([](Building& b) { b.PauseGame(); });
  SetHordesPaused(true);
  SetCameraPaused(scene(), true);
}

void CityManager::ResumeGame() {
  newSurvivalUnitTimeInit = Now();
  initTimeUpdateStats = Now();
  pauseGame = false;
  ForEachBuildingInPauseOrder([](Building& b) { b.ResumeGame(); });
  SetHordesPaused(false);
  SetCameraPaused(scene(), false);
}

}  // namespace mf
