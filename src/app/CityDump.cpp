/*
 * Writes the city's buildings as tab-separated rows, walking the manager's lists by rising kind
 * number and reading the scene without changing it.
 */
#include "app/CityDump.h"

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Scene.h"

namespace mf {

void DumpCity(const Scene& scene, std::ostream& out) {
  const SceneObject* internal = scene.FindWithTag("Internal");
  const CityManager* city = internal ? internal->Get<CityManager>() : nullptr;
  // Ends here both when no object has the tag and when the tagged one carries no CityManager.
  if (!city) return;
  for (int kind = 0; kind < kBuildingKindCount; ++kind) {
    for (const Building* b : city->KindList(kind)) {
      out << b->gameObject().name() << '\t' << b->citizensList.size() << '\t'
          << b->policemanList.size() << '\t' << b->militaryList.size() << '\t'
          << b->infectedList.size() << '\t' << b->zombiesList.size() << '\t' << b->hasBaricade
          << '\t' << b->hasTower << '\n';
    }
  }
}

}  // namespace mf
