/*
 * Scans the city and its scene for states the rules forbid and collects one line of text per
 * violation. The helpers append to one shared vector and never stop early, so a single pass
 * reports every broken rule it meets. Broken() judges the present state alone, while Check() adds
 * a comparison with a population figure remembered from its first call. Update() runs Check() at
 * intervals on the city manager of its own object, prints the lines and aborts the process.
 */
#include "city/CityInvariants.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "streets/EnemyZidinys.h"

namespace mf {

namespace {

void CheckResources(const CityManager& city, std::vector<std::string>& broken) {
  const std::pair<const char*, float> resources[] = {
      {"gold", city.gold}, {"cure", city.cure}, {"blue", city.blue}};
  // Catches NaN and both infinities; a negative amount passes.
  for (auto [name, value] : resources)
    if (!std::isfinite(value)) broken.push_back(std::string(name) + " is not finite");
}

void CheckCounters(const CityManager& city, std::vector<std::string>& broken) {
  const std::pair<const char*, int> counters[] = {
      {"kills", city.kills},
      {"killsSession", city.killsSession},
      {"unitsTrainedSession", city.unitsTrainedSession},
      {"zombiesNotInBuildingCount", city.zombiesNotInBuildingCount},
  };
  for (auto [name, value] : counters)
    if (value < 0) broken.push_back(std::string(name) + " is " + std::to_string(value));
}

// Every entry of a unit list lies in [0, 1]: a human's or zombie's health runs from 1 (full) down
// to 0, an infection from 1 (just infected) down to 0 (cured).
struct UnitList {
  const char* kind;
  // A pointer to member, so one loop can walk all five lists of whichever building it is given.
  std::vector<float> Building::*list;
};
constexpr UnitList kLists[] = {
    {"citizen", &Building::citizensList}, {"policeman", &Building::policemanList},
    {"soldier", &Building::militaryList}, {"infected", &Building::infectedList},
    {"zombie", &Building::zombiesList},
};

void CheckBuilding(const Building& b, std::set<std::string>& names,
                   std::vector<std::string>& broken) {
  const std::string& name = b.gameObject().name();
  // The set is shared by all kinds, so a flat and a bank with the same name clash too.
  if (!names.insert(name).second) broken.push_back("two buildings are named " + name);
  // The range test is negated so that NaN, which fails both comparisons, is reported as well.
  for (const UnitList& units : kLists)
    for (float value : b.*units.list)
      if (!(value >= 0 && value <= 1))
        broken.push_back(name + ": " + units.kind + " at " + std::to_string(value) +
                         ", outside [0, 1]");
  const std::pair<const char*, int> counters[] = {
      {"sentZombies", b.sentZombies},
      {"militaryTrainRequired", b.militaryTrainRequired},
      {"policeTrainRequired", b.policeTrainRequired},
  };
  for (auto [counter, value] : counters)
    if (value < 0) broken.push_back(name + ": " + counter + " is " + std::to_string(value));
}

// Hordes walking the streets: every one started and not yet finished is counted once.
void CheckHordes(const CityManager& city, const Scene& scene, std::vector<std::string>& broken) {
  int walking = 0;
  scene.ForEachWithTag(EnemyZidinys::kStreetTag, [&](SceneObject& o) {
    const auto* horde = o.Get<EnemyZidinys>();
    if (horde && horde->started && !horde->destroyed) ++walking;
  });
  if (walking != city.zombiesNotInBuildingCount)
    broken.push_back(std::to_string(walking) + " hordes walk, but " +
                     std::to_string(city.zombiesNotInBuildingCount) + " are counted");
}

}  // namespace

std::vector<std::string> CityInvariants::Broken(const CityManager& city, const Scene& scene) {
  std::vector<std::string> broken;
  CheckResources(city, broken);
  CheckCounters(city, broken);
  std::set<std::string> names;
  // KindList answers flats_8 for any index without a case, so a higher bound would visit those
  // buildings twice and report their names as duplicates.
  for (int kind = 0; kind < 8; ++kind)
    for (const Building* b : city.KindList(kind)) CheckBuilding(*b, names, broken);
  CheckHordes(city, scene, broken);
  return broken;
}

int CityInvariants::Population(const CityManager& city) {
  int everyone = city.zombiesNotInBuildingCount;
  for (int kind = 0; kind < 8; ++kind)
    for (const Building* b : city.KindList(kind)) everyone += b->GetUnitsCount();
  return everyone;
}

std::vector<std::string> CityInvariants::Check(const CityManager& city, const Scene& scene) {
  auto broken = Broken(city, scene);
  // With 100 units and nothing counted, 100 is remembered. A counted kill gives 99 - (-1) = 100,
  // which is no change; losing another unit uncounted gives 98 - (-1) = 99, reported as shrunk by
  // 1.
  int uncounted = Population(city) - city.unitsMadeOrLost;
  // Set once and never moved, so later calls measure the whole drift since the first.
  if (!uncounted_) uncounted_ = uncounted;
  int made = uncounted - *uncounted_;
  if (made != 0)
    broken.push_back(std::string("the population ") + (made > 0 ? "grew" : "shrank") + " by " +
                     std::to_string(std::abs(made)) + " with no cause counted");
  return broken;
}

void CityInvariants::Update() {
  float now = game().clock.now;
  if (now < nextCheck_) return;
  // Counted from now rather than from the missed due time, so a long frame causes one check, not a
  // burst.
  nextCheck_ = now + kEverySeconds;
  const CityManager* city = gameObject().Get<CityManager>();
  if (!city) return;
  auto broken = Check(*city, scene());
  if (broken.empty()) return;
  // std::cerr writes without waiting for a flush, which matters because abort() flushes no
  // streams.
  for (const std::string& line : broken)
    std::cerr << "murkfield: broken rule at t=" << now << ": " << line << "\n";
  std::abort();
}

}  // namespace mf
