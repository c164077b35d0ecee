// Outbreak pacing: every few minutes the dispatch of zombies speeds up while few hordes are in the
// streets, and returns to the level's own delays once the streets are full; and the tutorial's
// reset of the infection when it ends.
#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

constexpr int kFewHordes = 49;  // up to this many hordes in the streets count as few
constexpr float kFastDelayMin = 1;
constexpr float kFastDelayMax = 4;

}  // namespace

void CityManager::AdjustPacingWhenDue() {
  if (!(Now() - adjustZombieSendTimeTimeInit > adjustZombieSendTimeTimeInterval)) return;
  adjustZombieSendTimeTimeInit = Now();
  AdjustSendEnemyTime();
}

void CityManager::AdjustSendEnemyTime() {
  if (zombiesNotInBuildingCount <= kFewHordes) {
    sendEnemyTimeDelayMin = kFastDelayMin;
    sendEnemyTimeDelayMax = kFastDelayMax;
  } else {
    sendEnemyTimeDelayMin = game().prefs.GetFloat(PrefKeys::kSendEnemyTimeDelayMin);
    sendEnemyTimeDelayMax = game().prefs.GetFloat(PrefKeys::kSendEnemyTimeDelayMax);
  }
  ForEachBuildingInSwitchOrder(
      [&](Building& b) { b.AdjustZombieSendTime(sendEnemyTimeDelayMin, sendEnemyTimeDelayMax); });
}

void CityManager::SetTutorialInfectedCounts() {
  for (int kind : {kKindFlat, kKindFlat8}) {
    for (Building* b : KindList(kind)) {
      CountUnits(1 - int(b->infectedList.size() + b->zombiesList.size()));
      b->zombiesList.clear();
      b->infectedList.clear();
      b->AddZombie(1);
    }
  }
}

}  // namespace mf
