// The city's read-only questions: how many healthy, infected and zombies it holds, which building
// a zombie should attack next, and which square an entry point belongs to.
#include <algorithm>
#include <array>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "streets/EnemyZidinys.h"

namespace mf {

namespace {

constexpr const char* kNone = "none";

// The order in which the target choosers walk the kinds.
constexpr std::array<int, kBuildingKindCount> kChooserOrder{
    kKindFlat,     kKindBank,     kKindFlat8,  kKindLab,
    kKindSurvival, kKindHospital, kKindPolice, kKindMilitary};

template <class Count>
int Sweep(const CityManager& city, Count count) {
  int total = 0;
  for (int kind = 0; kind < kBuildingKindCount; ++kind)  // the city sweep order is the kind order
    for (const Building* b : city.KindList(kind)) total += count(*b);
  return total;
}

bool NamedOtherThan(const Building& b, const std::string& excluded) {
  return b.gameObject().name() != excluded;
}

int Defenders(const Building& b) { return int(b.militaryList.size() + b.policemanList.size()); }

}  // namespace

int CityManager::GetNonInfectedCountOverall() const {
  return Sweep(*this, [](const Building& b) { return b.GetNonInfectedUnitsCount(); });
}

int CityManager::GetInfectedCountOverall() const {
  return Sweep(*this,
               [](const Building& b) { return int(b.infectedList.size() + b.zombiesList.size()); });
}

int CityManager::GetZombiesCountOverall() const {
  return Sweep(*this, [](const Building& b) { return int(b.zombiesList.size()); }) +
         zombiesNotInBuildingCount;
}

int CityManager::WalkingHordes() const {
  int walking = 0;
  for (SceneObject* o : scene().FindAllWithTag(EnemyZidinys::kStreetTag))
    if (auto* horde = o->Get<EnemyZidinys>(); horde && !horde->destroyed) walking += 1;
  return walking;
}

std::string CityManager::GetWeakBuilding(const std::string& excludeBuildingName) const {
  auto candidate = [&](const Building& b) {
    return b.IsClean() && NamedOtherThan(b, excludeBuildingName) && b.IsHasFreeBaricades();
  };
  const Building* best = nullptr;
  int bestDefenders = 999999;
  // Every clean flat is taken in turn, so a tie among flats goes to the last of them...
  for (const Building* b : KindList(kKindFlat)) {
    if (!candidate(*b)) continue;
    best = b;
    bestDefenders = Defenders(*b);
  }
  // ...and from there on only strictly fewer defenders win, so the flats keep their ties.
  for (int kind : kChooserOrder) {
    for (const Building* b : KindList(kind)) {
      if (!candidate(*b) || Defenders(*b) >= bestDefenders) continue;
      best = b;
      bestDefenders = Defenders(*b);
    }
  }
  return best ? best->gameObject().name() : kNone;
}

std::string CityManager::GetFirstAliveBuilding(const std::string& excludeBuildingName) const {
  std::string answer = kNone;
  // The first candidate of each list replaces the answer, so the last list with one wins.
  for (int kind : kChooserOrder) {
    for (const Building* b : KindList(kind)) {
      if (b->GetNonInfectedUnitsCount() > 0 && NamedOtherThan(*b, excludeBuildingName) &&
          b->IsHasFreeBaricades()) {
        answer = b->gameObject().name();
        break;
      }
    }
  }
  return answer;
}

std::string CityManager::GetBuildingRandom(const std::string& excludeBuildingName) {
  constexpr std::array<int, 5> pools{kKindFlat, kKindFlat8, kKindSurvival, kKindHospital,
                                     kKindPolice};
  int which = std::clamp(int(game().random.Range(1.0f, 5.9f)) - 1, 0, 4);
  const std::vector<Building*>& list = KindList(pools[size_t(which)]);
  int n = int(list.size());
  float g = game().random.Range(1.0f, float(n));
  if (n == 0) return kNone;
  const Building* b = list[std::clamp(int(g) - 1, 0, n - 1)];
  if (!NamedOtherThan(*b, excludeBuildingName) || !b->IsHasFreeBaricades()) return kNone;
  return b->gameObject().name();
}

Vec2 CityManager::GetBuildingEntryPoint(Vec2 xy) const {
  Vec2 found{0, 0};
  for (int i = 0; i < int(entryPoints.size()); ++i) {
    for (int j = 0; j < int(entryPoints[i].size()); ++j) {
      Vec2 d = entryPoints[i][j] - xy;
      if (d.x * d.x + d.y * d.y < 1e-10f) found = {float(i), float(j)};
    }
  }
  return found;
}

}  // namespace mf
