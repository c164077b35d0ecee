#pragma once
// The eight inhabited building kinds and the empty lot: their tags, the names of their scene
// templates, the prefix of their copies' names and the suffixes that name their per-kind values.
// The kind index (0 .. 7) indexes the city's per-kind tables (floors, building set, and the
// KindState records: capacities, window materials, capacity bonuses, kind lists).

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
  // The kind's part of its value names: maxUnits + suffix is its capacity, and the stored capacity
  // bonus of a power-up is named with it too ("vir_powerUpMaxUnits2X" + suffix).
  std::string_view fieldSuffix;
  std::string_view windowSuffix;  // its window materials: "lightsOn" + suffix and so on
};

constexpr std::array<BuildingKind, kBuildingKindCount> kBuildingKinds{{
    {"flat", "flat", "FLAT 0", "Flat", ""},
    {"police", "police", "POLICE 0", "Police", "Police"},
    {"lab", "lab", "LAB 0", "Lab", "Lab"},
    {"hospital", "hospital", "HOSPITAL 0", "Hospital", "Hospital"},
    {"survival", "survival centre", "SURVIVAL 0", "Survival", "Survival"},
    {"military", "military", "MILITARY 0", "Military", "Military"},
    {"bank", "bank", "BANK 0", "Bank", "Bank"},
    {"flat_8", "flat_8_floor", "FLAT 8 0", "Flat_8", ""},
}};

constexpr BuildingKind kEmptyLot{"empty", "empty", "EMPTY 0", "", ""};

// The kind index of a tag, or -1 for the empty lot and anything else.
constexpr int KindIndexOfTag(std::string_view tag) {
  for (int k = 0; k < kBuildingKindCount; ++k)
    if (kBuildingKinds[k].tag == tag) return k;
  return -1;
}

// The tag of a kind index, for comparing a scene object's tag with a kind by name.
constexpr std::string_view KindTag(int kind) { return kBuildingKinds.at(size_t(kind)).tag; }

}  // namespace mf
