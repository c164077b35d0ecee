// The building's per-frame step: turning, curing, healing, training, the fight every interval and
// the once-a-second refresh of the windows and the floating display.
#include <algorithm>
#include <cmath>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/Renderers.h"
#include "platform/SceneObject.h"

namespace mf {

void Building::Update() {
  if (pauseGame) return;
  Turn();
  if (healStateInfected) CureInfected();
  if (healStateCitizens && !HealLast(citizensList)) healStateCitizens = false;
  if (healStateMilitary && !HealLast(militaryList)) healStateMilitary = false;
  if (healStatePoliceman && !HealLast(policemanList)) healStatePoliceman = false;
  Train(trainStateMilitary, militaryActual, militaryTrainPerSec, militaryTrainRequired,
        militaryList);
  Train(trainStatePoliceman, policeActual, policemanTrainPerSec, policeTrainRequired,
        policemanList);
  if (Now() - fightTimeInit > fightTimeInterval) Fight();
  if (Now() - floorMaterialTimeInit > floorMaterialUpdInterval) RefreshDisplay();
  DispatchTest();
}

void Building::Turn() {
  if (!infectedCreating || Now() - zombieTimeInit <= zombieChangeTime) return;
  InfectedToZombie(1);
  if (infectedList.empty())
    infectedCreating = false;
  else
    zombieTimeInit = Now();
}

void Building::CureInfected() {
  auto it = std::find_if(infectedList.rbegin(), infectedList.rend(), [](float v) { return v > 0; });
  if (it == infectedList.rend()) {
    healStateInfected = false;
    return;
  }
  float d = DeltaTime() * healHumansPerTime;
  if (cityManagerRef->blue >= d) {
    cityManagerRef->blue -= d;
    *it -= d;
  } else {
    healStateInfected = false;
    ShowInfo(notEnougBlue);
  }
  if (*it < 0) *it = 0;
  if (*it == 0) {
    RemoveUnusedInfected();
    AddCitizen(1);  // a cured person stays, even in a full building
  }
}

bool Building::HealLast(std::vector<float>& list) {
  auto it = std::find_if(list.rbegin(), list.rend(), [](float v) { return v < 1; });
  if (it == list.rend()) return false;
  float d = DeltaTime() * healHumansPerTime;
  if (cityManagerRef->cure < d) {
    ShowInfo(notEnougCure);
    return false;
  }
  cityManagerRef->cure -= d;
  *it = std::min(*it + d, 1.0f);
  return true;
}

void Building::Train(bool& state, float& actual, float perSec, int& required,
                     std::vector<float>& recruits) {
  if (!state) return;
  actual += perSec * DeltaTime();
  if (actual > 1) {
    actual = 0;
    recruits.push_back(1);
    if (cityManagerRef) cityManagerRef->CountUnits(1);
    required -= 1;
    if (required <= 0) state = false;
  } else if (required <= 0) {
    state = false;
  }
}

void Building::Fight() {
  fightTimeInit = Now();
  if (GetNonInfectedUnitsCount() == 0 || zombiesList.empty()) return;
  // Both sides strike with the numbers they had when the fight began.
  float m = float(militaryList.size());
  float p = float(policemanList.size());
  float c = float(citizensList.size());
  float z = float(zombiesList.size());
  zombiesDamage = militaryDamage = policemanDamage = citizensDamage = 0;

  zombiesDamage = militaryKillsPerSec * m;
  militaryDamage = zombieInfectsMilitaryPerSec * z;
  MiliataryDamage(militaryDamage);
  zombiesDamage += policemanKillsPerSec * p;
  policemanDamage = zombieInfectsPolicemanPerSec * z;
  PolicemanDamage(policemanDamage);
  zombiesDamage += citizenKillsPerSec * c;
  citizensDamage = zombieInfectsCitizensPerSec * z;
  CitizensDamage(citizensDamage);
  ZombieDamage(zombiesDamage);
}

void Building::RefreshDisplay() {
  SetFloorMaterials();
  UpdateBuildingCanvasStats();
  if (barricade) UpdateBaricadeStats();
}

// ---- Sharing a damage out over a list ----

void Building::ShareDamage(std::vector<float>& list, float damage) {
  // The kind of piece follows the damage a pass starts with: random pieces of 0.2 to 1 while more
  // than one unit of damage is to go, even shares of it below that (0.9 on three units takes 0.3
  // from each). Once what is left drops to 0.2 or less, the next unit takes all of it. A piece
  // never takes more than is left, so the damage is taken exactly and no unit ends above 1.
  Random& random = game().random;
  while (damage > 0) {
    bool tookAny = false;
    const float size = float(list.size());
    const float passDamage = damage;
    for (float& unit : list) {
      float piece;
      if (damage <= 0.2f)
        piece = damage;
      else if (passDamage > 1)
        piece = std::min(random.Range(0.2f, 1.0f), damage);
      else
        piece = std::min(passDamage / size, damage);
      if (unit <= 0) continue;
      unit -= piece;
      damage -= piece;
      tookAny = true;
    }
    if (!tookAny) return;
  }
}

int Building::RemoveDead(std::vector<float>& list) {
  auto alive = std::remove_if(list.begin(), list.end(), [](float v) { return v <= 0; });
  int dead = int(list.end() - alive);
  list.erase(alive, list.end());
  return dead;
}

void Building::MiliataryDamage(float damage) {
  ShareDamage(militaryList, damage);
  RemoveUnusedMilitary();
}

void Building::PolicemanDamage(float damage) {
  ShareDamage(policemanList, damage);
  RemoveUnusedPolice();
}

void Building::CitizensDamage(float damage) {
  ShareDamage(citizensList, damage);
  RemoveUnusedCitizens();
}

void Building::ZombieDamage(float damage) {
  ShareDamage(zombiesList, damage);
  RemoveUnusedZombie();
}

// A human who dies in a fight rises again as one infected person.
void Building::RemoveUnusedMilitary() {
  for (int dead = RemoveDead(militaryList); dead > 0; --dead) AddInfected(1);
}

void Building::RemoveUnusedPolice() {
  for (int dead = RemoveDead(policemanList); dead > 0; --dead) AddInfected(1);
}

void Building::RemoveUnusedCitizens() {
  for (int dead = RemoveDead(citizensList); dead > 0; --dead) AddInfected(1);
}

void Building::RemoveUnusedZombie() {
  for (int dead = RemoveDead(zombiesList); dead > 0; --dead)
    if (cityManagerRef) cityManagerRef->ZombieKill();
}

void Building::RemoveUnusedInfected() { RemoveDead(infectedList); }

void Building::InfectedToZombie(int count) {
  if (count <= 0 || int(infectedList.size()) < count) return;
  std::fill(infectedList.begin(), infectedList.begin() + count, 0.0f);
  RemoveUnusedInfected();
  zombiesList.insert(zombiesList.end(), count, 1.0f);
}

// ---- Floor windows ----

namespace {
// The share of floors a group of units lights: even one unit shows on one floor.
float FloorShare(std::size_t group, float total, int floors) {
  float share = float(group) / total * float(floors);
  return share > 0 && share < 0.5f ? 1.0f : share;
}
}  // namespace

void Building::SetFloorMaterials() {
  floorMaterialTimeInit = Now();
  float total = float(infectedList.size() + zombiesList.size() + militaryList.size() +
                      policemanList.size() + citizensList.size());
  int zombieFloors = 0, litFloors = 0;
  if (total > 0) {
    // Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
    litFloors = int(std::nearbyint(FloorShare(infectedList.size(), total, maxFloors)));
    zombieFloors = int(std::nearbyint(FloorShare(zombiesList.size(), total, maxFloors)));
  }
  for (const FloorPiece& piece : floorPieces_) {
    if (piece.floor <= zombieFloors)
      piece.renderer->material = lightsZombie;
    else if (piece.floor <= zombieFloors + litFloors)
      piece.renderer->material = lightsOn;
    else
      piece.renderer->material = lightsOff;
  }
}

}  // namespace mf
