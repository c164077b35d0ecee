#pragma once
// What the city keeps of one building kind while a level runs, one record per kind index (the
// kind's tag, template and names are in BuildingKind.h). The record's columns hold what used to
// be parallel fields named after the kind: `maxUnits` is maxUnitsFlat, maxUnitsPolice, ...;
// `lights` are lightsOn, lightsOff, lightsZombie with the kind's window suffix; the bonuses are
// powerUpMaxUnits2X / powerUpMaxUnits3X with the kind's field suffix; `buildings` is the city list
// flats, police, labs, ...

#include <array>
#include <vector>

namespace mf {

class Building;
struct Material;

struct KindState {
  explicit KindState(int capacity) : maxUnits(capacity) {}

  int maxUnits;                             // capacity of healthy units per building
  std::array<const Material*, 3> lights{};  // the lit, dark and zombie window materials
  // Capacity bonuses of the capacity power-ups bought in earlier levels, read at set-up.
  int powerUpMaxUnits2X = 0;
  int powerUpMaxUnits3X = 0;
  std::vector<Building*> buildings;  // in the order the scene lookup returned them
};

}  // namespace mf
