#pragma once
// The three kinds of unit the player moves between buildings: citizens, policemen and soldiers.
// The building panel treats them alike; they differ only in the columns of this table (their
// element stem, unit type, home building kind, the building's fields and operations for the
// kind, and the training columns of the two kinds that can be trained).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mf {

class Building;
class CityManager;
class GameplayTranslate;

struct MovableKind {
  std::string_view stem;      // begins every element name of the kind: "Citizen"
  std::string_view unitType;  // "citizen", "police", "military"
  std::string_view homeTag;   // the kind of building the units live in when not sent anywhere
  std::string GameplayTranslate::*notEnoughText;
  std::vector<float> Building::*list;
  float Building::*killRate;
  bool Building::*healState;
  bool (Building::*isHealingRequired)() const;
  float (Building::*healingRequired)() const;
  void (Building::*setHealState)();
  void (Building::*add)(float health);
  float (Building::*remove)();
  // Card elements whose names do not follow the stem.
  std::string_view damageImage;
  std::string_view healingImage;
  // Training; null for citizens.
  float CityManager::*trainPrice;
  int (CityManager::*trainMax)() const;
  int stationKind;  // the kind index of the buildings where the kind is trained; -1 for citizens
  void (Building::*train)();

  bool trains() const { return trainPrice != nullptr; }
  std::string Name(std::string_view rest) const;
  // Every element of the kind's card (its change number aside: that shows only while it rises
  // after a change), and of its action set.
  std::vector<std::string> CardElements() const;
  std::vector<std::string> ActionSetElements() const;

  static const MovableKind& Citizens();
  static const MovableKind& Policemen();
  static const MovableKind& Soldiers();
  static const std::array<const MovableKind*, 3>& All();
};

// The amounts of an action set: the word in label names and the suffix of button names.
struct ActionAmount {
  std::string_view word;    // "One", "5", "10", "Max"
  std::string_view suffix;  // "1", "5", "10", "Max"
  int count;                // 0 for "Max"
};
inline constexpr std::array<ActionAmount, 4> kActionAmounts{
    {{"One", "1", 1}, {"5", "5", 5}, {"10", "10", 10}, {"Max", "Max", 0}}};

}  // namespace mf
