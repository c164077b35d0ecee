#include "text/GameplayTranslate.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/Game.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

// The "is full" message of each building kind that can hold units.
constexpr std::pair<std::string_view, std::string GameplayTranslate::*> kFullMessages[] = {
    {"flat", &GameplayTranslate::fullFlatText},
    {"flat_8", &GameplayTranslate::fullFlatText},
    {"survival", &GameplayTranslate::fullSurvivalText},
    {"military", &GameplayTranslate::fullMilitaryText},
    {"police", &GameplayTranslate::fullPoliceText},
    {"lab", &GameplayTranslate::fullLabText},
    {"hospital", &GameplayTranslate::fullHospitalText},
};

// The name of each building kind.
constexpr std::pair<std::string_view, std::string GameplayTranslate::*> kKindNames[] = {
    {"flat", &GameplayTranslate::flatBuildingText},
    {"flat_8", &GameplayTranslate::flatBuildingText},
    {"survival", &GameplayTranslate::survivalBuildingText},
    {"military", &GameplayTranslate::militaryBuildingText},
    {"police", &GameplayTranslate::policeBuildingText},
    {"lab", &GameplayTranslate::labBuildingText},
    {"hospital", &GameplayTranslate::hospitalBuildingText},
    {"bank", &GameplayTranslate::bankBuildingText},
};

std::string Capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The number that ends `name` in two digits or more; empty when the name does not end in a digit.
std::string TrailingNumber(std::string_view name) {
  size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  std::string_view number = name.substr(digits);
  if (number.empty()) return {};
  number = number.substr(std::min(number.find_first_not_of('0'), number.size() - 1));
  return number.size() < 2 ? "0" + std::string(number) : std::string(number);
}

}  // namespace

GameplayTranslate::GameplayTranslate() { Table::ApplyColumn(*this, Rows(), 0); }

void GameplayTranslate::Awake() { ApplyColumn(game().prefs.GetString(PrefKeys::kLanguage)); }

void GameplayTranslate::Start() { SetLanguage(game().prefs.GetString(PrefKeys::kLanguage)); }

void GameplayTranslate::SetLanguage(const std::string& lang) {
  game().prefs.SetString(PrefKeys::kLanguage, lang);
  ApplyColumn(lang);
  UpdateControlsLanguage();
}

void GameplayTranslate::UpdateControlsLanguage() { Table::WriteLabels(*this, scene(), Rows()); }

std::string GameplayTranslate::GetFullMessageByBuildingType(std::string_view buildingType) const {
  for (auto [kind, message] : kFullMessages)
    if (kind == buildingType) return this->*message;
  return {};
}

std::string GameplayTranslate::BuildingTitle(std::string_view buildingType,
                                             std::string_view objectName) const {
  for (auto [kind, title] : kKindNames) {
    if (kind != buildingType) continue;
    std::string number = TrailingNumber(objectName);
    return number.empty() ? this->*title : this->*title + " " + number;
  }
  return Capitals(objectName);
}

const std::string& GameplayTranslate::Text(std::string_view key) const {
  return Table::Lookup(*this, Rows(), key);
}

std::string GameplayTranslate::ActiveText(const Scene& scene, std::string_view key) {
  SceneObject* internal = scene.FindWithTag("Internal");
  GameplayTranslate* texts = internal ? internal->Get<GameplayTranslate>() : nullptr;
  return texts ? texts->Text(key) : std::string();
}

std::string GameplayTranslate::ActiveBuildingTitle(const Scene& scene, std::string_view buildingType,
                                                   std::string_view objectName) {
  SceneObject* internal = scene.FindWithTag("Internal");
  GameplayTranslate* texts = internal ? internal->Get<GameplayTranslate>() : nullptr;
  return texts ? texts->BuildingTitle(buildingType, objectName) : Capitals(objectName);
}

void GameplayTranslate::ApplyColumn(std::string_view lang) {
  if (auto column = LanguageCodes::ColumnOf(lang, LanguageCodes::kCityColumns))
    Table::ApplyColumn(*this, Rows(), *column);
}

}  // namespace mf
