// The city's resources and counters, saving them for the next level, the grid numbering and the
// per-kind tables.
#include "city/CityManager.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "city/BuildingKind.h"
#include "platform/Game.h"
#include "store/PrefKeys.h"

namespace mf {

float CityManager::Now() const { return game().clock.now; }

// Only counts the loss: the caller must also take the zombie out of its list or street count, or
// CityInvariants::Check sees the population grow by one.
void CityManager::ZombieKill() {
  killsSession += 1;
  gold += 5;
  if (kills < std::numeric_limits<int>::max()) kills += 1;  // a store may hold the most there is
  CountUnits(-1);
}

int CityManager::GetBuildingCountByTag(const std::string& tag) const {
  // Answers for the tag "bank" alone; any other tag gives 0.
  return tag == "bank" ? int(banks.size()) : 0;
}

int CityManager::GetBuildingCount() const {
  return std::accumulate(buildingsSet.begin(), buildingsSet.end(), 0);
}

void CityManager::SaveResources() {
  PreferencesStore& prefs = game().prefs;
  // Must stay a named local declared ahead of the writes, since an unnamed temporary would end
  // before the first of them.
  PreferencesGroup resources(prefs);  // all of the level's resources, or none of them
  prefs.SetInt(PrefKeys::kCurrentTutorialLvl, 0);
  prefs.SetInt(PrefKeys::kLvlActual, lvl);
  prefs.SetFloat(PrefKeys::kGoldActual, gold);
  prefs.SetFloat(PrefKeys::kBlueActual, blue);
  prefs.SetFloat(PrefKeys::kCureActual, cure);
  prefs.SetInt(PrefKeys::kZombieKills, kills);
}

int CityManager::GetSquareX(int m) const {
  // Keeps the divisor at least 1, as a remainder by zero is undefined.
  int n = std::max(squaresSize, 1);
  // Squares count from 1: with n = 5, square 7 gives 2 - 1 = column 1, and square 10, with
  // remainder 0, gives the last column, 4.
  return m % n != 0 ? m % n - 1 : n - 1;
}

int CityManager::GetSquareY(int m) const {
  int n = std::max(squaresSize, 1);
  // With n = 5, square 7 is in row 1, and so is square 10 (10 / 5 - 1); square 0 would give -1 and
  // is raised to 0.
  return m % n != 0 ? m / n : std::max(m / n - 1, 0);
}

std::vector<Building*>& CityManager::KindList(int kind) {
  // Without as_const this overload would call itself forever. Casting const away is allowed
  // because the object is not const here.
  return const_cast<std::vector<Building*>&>(std::as_const(*this).KindList(kind));
}

const std::vector<Building*>& CityManager::KindList(int kind) const {
  switch (kind) {
    case kKindFlat:
      return flats;
    case kKindPolice:
      return police;
    case kKindLab:
      return labs;
    case kKindHospital:
      return hospitals;
    case kKindSurvival:
      return survivals;
    case kKindMilitary:
      return militaries;
    case kKindBank:
      return banks;
    default:
      // Index 7 and every index out of range land here, so callers must reject a bad kind first,
      // as CreateBuildingNew does with a negative one.
      return flats_8;
  }
}

int CityManager::KindCapacity(int kind) const {
  switch (kind) {
    case kKindFlat:
      return maxUnitsFlat;
    case kKindPolice:
      return maxUnitsPolice;
    case kKindLab:
      return maxUnitsLab;
    case kKindHospital:
      return maxUnitsHospital;
    case kKindSurvival:
      return maxUnitsSurvival;
    case kKindMilitary:
      return maxUnitsMilitary;
    case kKindBank:
      return maxUnitsBank;
    default:
      return maxUnitsFlat_8;
  }
}

// CreateBuildingNew unpacks the three by position, and since they share one type, a swapped pair
// would still compile.
std::array<const Material*, 3> CityManager::KindWindowMaterials(int kind) const {
  switch (kind) {
    case kKindPolice:
      return {lightsOnPolice, lightsOffPolice, lightsZombiePolice};
    case kKindLab:
      return {lightsOnLab, lightsOffLab, lightsZombieLab};
    case kKindHospital:
      return {lightsOnHospital, lightsOffHospital, lightsZombieHospital};
    case kKindSurvival:
      return {lightsOnSurvival, lightsOffSurvival, lightsZombieSurvival};
    case kKindMilitary:
      return {lightsOnMilitary, lightsOffMilitary, lightsZombieMilitary};
    case kKindBank:
      return {lightsOnBank, lightsOffBank, lightsZombieBank};
    default:
      return {lightsOn, lightsOff, lightsZombie};  // both blocks of flats
  }
}

}  // namespace mf
