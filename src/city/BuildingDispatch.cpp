// Zombie dispatch: a building its zombies have taken sends them out one at a time, each as a horde
// that walks the streets to the target the city's choosers name.
#include <string>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "streets/EnemyZidinys.h"

namespace mf {

namespace {

constexpr int kMaxHordesPerBuilding = 20;
constexpr const char* kHordeTemplateTag = "zidinys";

}  // namespace

void Building::DispatchTest() {
  if (!(Now() - sendEnemyTimeInit > sendEnemyTimeDelay)) return;
  sendEnemyTimeDelay = game().random.Range(sendEnemyTimeDelayMin, sendEnemyTimeDelayMax);
  sendEnemyTimeInit = Now();
  if (!zombiesList.empty() && GetNonInfectedUnitsCount() == 0) SendEnemy();
}

void Building::SendEnemy() {
  if (stopMoving || sentZombies >= kMaxHordesPerBuilding) return;
  CityManager& city = *cityManagerRef;
  // A building keeps its last zombie while other hordes are out, so that it stays taken; the
  // very last zombie of the city, or one with the streets empty, goes.
  if (zombiesList.size() <= 1) {
    bool last = zombiesList.size() == 1 &&
                (city.zombiesNotInBuildingCount == 0 || city.GetZombiesCountOverall() == 1);
    if (!last) return;
  }
  const std::string& own = gameObject().name();
  int chooser = int(game().random.Range(0.0f, 2.59f));
  std::string target = chooser == 0   ? city.GetWeakBuilding(own)
                       : chooser == 1 ? city.GetBuildingRandom(own)
                                      : city.GetFirstAliveBuilding(own);
  if (target == "none") return;
  sentZombies += 1;
  MoveZombie(1, target);
}

void Building::MoveZombie(int count, const std::string& weakBuilding) {
  Scene& s = scene();
  SceneObject* horde = s.FindWithTag(kHordeTemplateTag);
  SceneObject* targetObject = s.Find(weakBuilding);
  Building* target = targetObject ? targetObject->Get<Building>() : nullptr;
  if (!horde || !horde->Get<EnemyZidinys>() || !target) return;
  Vec3 targetPosition = targetObject->position();
  for (int a = 0; a < count && !zombiesList.empty(); ++a) {
    sequence += 1;
    float health = zombiesList.front();
    zombiesList.erase(zombiesList.begin());
    cityManagerRef->zombiesNotInBuildingCount += 1;
    SceneObject& copy = s.Instantiate(*horde, gameObject().position(), Quat::Identity());
    copy.SetName("zombie_" + std::to_string(a) + "_" + weakBuilding + std::to_string(sequence));
    copy.SetTag(EnemyZidinys::kStreetTag);
    copy.Get<EnemyZidinys>()->StartZidinys(1, buildingEntryPoint, target->buildingEntryPoint,
                                           {targetPosition.x, targetPosition.z}, weakBuilding,
                                           targetObject->tag(), gameObject(), health);
  }
}

}  // namespace mf
