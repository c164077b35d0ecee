#include "ui/MovableKind.h"

#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "text/GameplayTranslate.h"

namespace mf {

std::string MovableKind::Name(std::string_view rest) const {
  std::string name(stem);
  name += rest;
  return name;
}

// Names everything that ShowCard switches together. The sliders carry the stem at the end, so
// Name() cannot build them. The damage and healing images are spelled out in each kind because
// they need not start with the stem: "PoliceDamageImage" goes with the stem "Policeman".
std::vector<std::string> MovableKind::CardElements() const {
  std::vector<std::string> names{Name("Button"),
                                 "BackgroundSlider" + std::string(stem),
                                 "FillSlider" + std::string(stem),
                                 Name("HeaderText"),
                                 Name("QtyText"),
                                 Name("DamageText"),
                                 std::string(damageImage),
                                 Name("Icon"),
                                 std::string(healingImage)};
  // Citizens have no training, so these elements are named only for the other two kinds.
  if (trains()) {
    names.push_back(Name("TrainStatsImage"));
    names.push_back(Name("TrainStateImage"));
    names.push_back(Name("TrainText"));
  }
  return names;
}

// Names every element the action set can have, not just those now showing, because HideButtons
// relies on it to clear the set. The names must match those built by the LayOut methods; one
// missing here would stay on screen after closing.
std::vector<std::string> MovableKind::ActionSetElements() const {
  std::vector<std::string> names{Name("ButtonBorder"), Name("CancelButton"), Name("AddHeaderText"),
                                 Name("RemoveHeaderText")};
  for (std::string_view verb : {"Add", "Remove"}) {
    // Buttons use the suffix of an amount and texts its word, the same split as in LayOutMoves.
    // Max is included, since both adding and removing can offer it.
    for (const ActionAmount& amount : kActionAmounts) {
      std::string group = Name(verb);
      names.push_back(group + "Button" + std::string(amount.suffix));
      names.push_back(group + std::string(amount.word) + "Text");
      names.push_back(group + std::string(amount.word) + "DamageText");
      names.push_back(group + std::string(amount.word) + "DamageImage");
    }
  }
  for (std::string_view rest : {"HealButton", "HealText", "HealPriceText", "HealPriceImage"})
    names.push_back(Name(rest));
  if (trains()) {
    for (const ActionAmount& amount : kActionAmounts) {
      // The entry without a fixed count is Max, which LayOutTraining does not lay out.
      if (amount.count == 0) continue;
      std::string train = Name("Train");
      names.push_back(train + "Button" + std::string(amount.suffix));
      names.push_back(train + std::string(amount.word) + "Text");
      names.push_back(train + std::string(amount.word) + "PriceText");
      names.push_back(train + std::string(amount.word) + "PriceImage");
    }
  }
  return names;
}

const MovableKind& MovableKind::Citizens() {
  static const MovableKind kind{"Citizen",
                                "citizen",
                                KindTag(kKindSurvival),
                                &GameplayTranslate::notEnoughCitizensText,
                                &Building::citizensList,
                                &Building::citizenKillsPerSec,
                                &Building::healStateCitizens,
                                &Building::IsHealingRequiredCitizens,
                                &Building::healingRequiredCitizens,
                                &Building::SetHealStateCitizens,
                                &Building::AddCitizen,
                                &Building::RemoveCitizen,
                                "CitizenDamageImage",
                                "CitizensHealingImage",
                                nullptr,
                                nullptr,
                                -1,
                                nullptr};
  return kind;
}

const MovableKind& MovableKind::Policemen() {
  static const MovableKind kind{"Policeman",
                                "police",
                                KindTag(kKindPolice),
                                &GameplayTranslate::notEnoughPoliceText,
                                &Building::policemanList,
                                &Building::policemanKillsPerSec,
                                &Building::healStatePoliceman,
                                &Building::IsHealingRequiredPoliceman,
                                &Building::healingRequiredPoliceman,
                                &Building::SetHealStatePoliceman,
                                &Building::AddPolice,
                                &Building::RemovePolice,
                                "PoliceDamageImage",
                                "PolicemanHealingImage",
                                &CityManager::policeTrainPrice,
                                &CityManager::GetPolicemanTrainMax,
                                kKindPolice,
                                &Building::TrainPolice};
  return kind;
}

const MovableKind& MovableKind::Soldiers() {
  static const MovableKind kind{"Military",
                                "military",
                                KindTag(kKindMilitary),
                                &GameplayTranslate::notEnoughMilitaryText,
                                &Building::militaryList,
                                &Building::militaryKillsPerSec,
                                &Building::healStateMilitary,
                                &Building::IsHealingRequiredMilitary,
                                &Building::healingRequiredMilitary,
                                &Building::SetHealStateMilitary,
                                &Building::AddMilitary,
                                &Building::RemoveMilitary,
                                "MilitaryDamageImage",
                                "MilitaryHealingImage",
                                &CityManager::militaryTrainPrice,
                                &CityManager::GetMilitaryTrainMax,
                                kKindMilitary,
                                &Building::TrainMilitary};
  return kind;
}

// Holds the addresses of the same objects the three accessors return, which is what lets
// ShowButtons and HideButtons skip the current kind by comparing pointers.
const std::array<const MovableKind*, 3>& MovableKind::All() {
  static const std::array<const MovableKind*, 3> all{&Citizens(), &Policemen(), &Soldiers()};
  return all;
}

}  // namespace mf
