#pragma once
// Rules that hold in every frame of every city, checked once a second of game time in the
// sanitizer build (where MURKFIELD_CHECK_INVARIANTS is defined; the component is not added
// elsewhere): resources are finite, counters are never negative, every unit's health and every
// infection lies in [0, 1], every walking horde is counted once, and building names are unique;
// and from one check to the next no unit is made or lost other than for a counted cause (a test
// that sets a building's units by hand counts them too: CityHarness::SetUnits).
// A broken rule stops the run at once with a line naming it, so that soaks and tests find the
// frame where it broke rather than its later consequences.

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace mf {

class CityManager;
class Scene;

class CityInvariants final : public ComponentOf<CityInvariants> {
 public:
#ifdef MURKFIELD_CHECK_INVARIANTS
  static constexpr bool kChecked = true;
#else
  static constexpr bool kChecked = false;
#endif
  static constexpr float kEverySeconds = 1;

  // Every rule the city and its scene break now, one line each; empty when all hold.
  static std::vector<std::string> Broken(const CityManager& city, const Scene& scene);
  // Everyone in the city: in its buildings and walking the streets as hordes.
  static int Population(const CityManager& city);

  // Broken() and the rule that needs the city's past: the population less the units counted as
  // made or lost for a cause (CityManager::unitsMadeOrLost) is what it was at the first call, so
  // nothing in between (a move above all) made or lost a unit uncounted.
  std::vector<std::string> Check(const CityManager& city, const Scene& scene);

  void Update() override;

 private:
  float nextCheck_ = 0;
  std::optional<int> uncounted_;  // the population less the counted units, at the first check
};

}  // namespace mf
