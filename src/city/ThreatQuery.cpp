#include "city/ThreatQuery.h"

#include <algorithm>

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Scene.h"
#include "streets/EnemyZidinys.h"

namespace mf {

namespace {

constexpr std::uint64_t kHordeOrder = std::uint64_t{1} << 62;

}  // namespace

std::vector<ThreatSpot> ThreatQuery::Spots(const CityManager& city) {
  std::vector<ThreatSpot> spots;
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    for (const Building* b : city.KindList(kind)) {
      if (b->IsClean()) continue;
      const SceneObject& o = b->gameObject();
      spots.push_back({o.name(), o.position(), int(b->zombiesList.size()),
                       int(b->infectedList.size()), false, o.serial()});
    }
  for (SceneObject* o : city.scene().FindAllWithTag(EnemyZidinys::kStreetTag)) {
    const auto* horde = o->Get<EnemyZidinys>();
    if (!horde || horde->destroyed || o->destroyed()) continue;
    spots.push_back({o->name(), o->position(), 1, 0, true, kHordeOrder + o->serial()});
  }
  std::sort(spots.begin(), spots.end(),
            [](const ThreatSpot& a, const ThreatSpot& b) { return a.order < b.order; });
  return spots;
}

std::optional<ThreatSpot> ThreatQuery::Next(const CityManager& city,
                                            std::optional<std::uint64_t> after) {
  std::vector<ThreatSpot> spots = Spots(city);
  if (spots.empty()) return std::nullopt;
  if (after)
    for (const ThreatSpot& spot : spots)
      if (spot.order > *after) return spot;
  return spots.front();
}

int ThreatQuery::ZombiesLeft(const CityManager& city) { return city.GetZombiesCountOverall(); }

int ThreatQuery::InfectedLeft(const CityManager& city) {
  int infected = 0;
  for (int kind = 0; kind < kBuildingKindCount; ++kind)
    for (const Building* b : city.KindList(kind)) infected += int(b->infectedList.size());
  return infected;
}

}  // namespace mf
