#pragma once
// The eight inhabited building kinds and the empty lot: their tags, the names of their scene
// templates and the prefix of their copies' names. The kind index (0 .. 7) indexes the city's
// per-kind tables (floors, building set, capacities, kind lists, window materials).

#include <array>
#include <string_view>

namespace mf {

enum BuildingKindIndex {
  kKindFlat = 0,
  kKindPolice = 1,
  kKindLab = 2,
  kKindHospital = 3,
  kKindSurvival = 4,
  kKindMilitary = 5,
  kKindBank = 6,
  kKindFlat8 = 7,
};

constexpr int kBuildingKindCount = 8;

struct BuildingKind {
  std::string_view tag;           // the kind tag of every copy
  std::string_view templateName;  // the scene template copied to place one
  std::string_view namePrefix;    // copies are named prefix + running number from 1
};

constexpr std::array<BuildingKind, kBuildingKindCount> kBuildingKinds{{
    {"flat", "flat", "FLAT 0"},
    {"police", "police", "POLICE 0"},
    {"lab", "lab", "LAB 0"},
    {"hospital", "hospital", "HOSPITAL 0"},
    {"survival", "survival centre", "SURVIVAL 0"},
    {"military", "military", "MILITARY 0"},
    {"bank", "bank", "BANK 0"},
    {"flat_8", "flat_8_floor", "FLAT 8 0"},
}};

constexpr BuildingKind kEmptyLot{"empty", "empty", "EMPTY 0"};

// The kind index of a tag, or -1 for the empty lot and anything else.
constexpr int KindIndexOfTag(std::string_view tag) {
  for (int k = 0; k < kBuildingKindCount; ++k)
    if (kBuildingKinds[k].tag == tag) return k;
  return -1;
}

}  // namespace mf
