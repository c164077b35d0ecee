#pragma once
// Where the outbreak still is, for a player or the bot looking for what to clear next: every
// building that holds zombies or infected, then every horde walking the streets. The order is
// stable while the city changes (buildings in the order they were made, then hordes in the order
// they were sent), so stepping through it with Next visits each place once before it starts
// again, even while places clear and new ones are taken. Read-only; answers from the city as it
// stands.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace mf {

class CityManager;

struct ThreatSpot {
  std::string name;  // the building's or the horde's scene object
  Vec3 position;     // where it stands now
  int zombies = 0;   // inside (a horde is one zombie)
  int infected = 0;  // inside
  bool horde = false;
  std::uint64_t order = 0;  // rises along the list; hordes after every building
};

class ThreatQuery {
 public:
  // Threatened buildings, then walking hordes, in the stable order.
  static std::vector<ThreatSpot> Spots(const CityManager& city);
  // The spot after the one whose order is `after` (the first when `after` is empty or nothing
  // comes after it); empty when the city holds no threat.
  static std::optional<ThreatSpot> Next(const CityManager& city,
                                        std::optional<std::uint64_t> after);
  // Zombies inside buildings and in the streets; the infected inside buildings.
  static int ZombiesLeft(const CityManager& city);
  static int InfectedLeft(const CityManager& city);
};

}  // namespace mf
