#pragma once
// Rules that hold in every frame of every city, checked once a second of game time in the
// sanitizer build (where MURKFIELD_CHECK_INVARIANTS is defined; the component is not added
// elsewhere): resources are finite, counters are never negative, every unit's health is a number
// no lower than 0 (a fight's handed-back excess may lift it above full health, 1) and every
// infection lies in [0, 1], every walking horde is counted once, and building names are unique.
// A broken rule stops the run at once with a line naming it, so that soaks and tests find the
// frame where it broke rather than its later consequences.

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

  void Update() override;

 private:
  float nextCheck_ = 0;
};

}  // namespace mf
