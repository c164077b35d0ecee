#include "text/GameplayTranslate.h"

#include <algorithm>
#include <cctype>

#include "platform/Game.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

// Each building kind's name and "is full" message (none for the bank, which holds no units).
struct KindTexts {
  std::string_view tag;
  // Pointers to members, not strings: they are resolved against an instance at each call, so one
  // constant table serves whatever language is active.
  std::string GameplayTranslate::*name;
  std::string GameplayTranslate::*fullMessage;
};
constexpr KindTexts kKinds[] = {
    {"flat", &GameplayTranslate::flatBuildingText, &GameplayTranslate::fullFlatText},
    {"flat_8", &GameplayTranslate::flat8BuildingText, &GameplayTranslate::fullFlat8Text},
    {"survival", &GameplayTranslate::survivalBuildingText, &GameplayTranslate::fullSurvivalText},
    {"military", &GameplayTranslate::militaryBuildingText, &GameplayTranslate::fullMilitaryText},
    {"police", &GameplayTranslate::policeBuildingText, &GameplayTranslate::fullPoliceText},
    {"lab", &GameplayTranslate::labBuildingText, &GameplayTranslate::fullLabText},
    {"hospital", &GameplayTranslate::hospitalBuildingText, &GameplayTranslate::fullHospitalText},
    {"bank", &GameplayTranslate::bankBuildingText, nullptr},
};

const KindTexts* FindKind(std::string_view tag) {
  for (const KindTexts& kind : kKinds)
    if (kind.tag == tag) return &kind;
  return nullptr;
}

std::string Capitals(std::string_view text) {
  std::string out(text);
  // The cast is needed because toupper is undefined for negative values, which non-ASCII bytes
  // have where char is signed.
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The number that ends `name` in two digits or more; empty when the name does not end in a digit.
std::string TrailingNumber(std::string_view name) {
  size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  std::string_view number = name.substr(digits);
  // Has to come before the next step, where size() - 1 would wrap around for an empty number.
  if (number.empty()) return {};
  // Drops leading zeros but keeps the last digit: "FLAT 003" gives "3", which is then padded to
  // "03". For "00" the search returns npos, so min picks index 1 and the remaining "0" becomes
  // "00".
  number = number.substr(std::min(number.find_first_not_of('0'), number.size() - 1));
  return number.size() < 2 ? "0" + std::string(number) : std::string(number);
}

}  // namespace

GameplayTranslate::GameplayTranslate() { Table::ApplyColumn(*this, Rows(), 0); }

void GameplayTranslate::Awake() { ApplyColumn(game().prefs.GetString(PrefKeys::kLanguage)); }

void GameplayTranslate::Start() { SetLanguage(game().prefs.GetString(PrefKeys::kLanguage)); }

void GameplayTranslate::SetLanguage(const std::string& lang) {
  game().prefs.SetString(PrefKeys::kLanguage, lang);
  // The labels are written from the active texts, so the column must be applied first.
  ApplyColumn(lang);
  UpdateControlsLanguage();
}

void GameplayTranslate::UpdateControlsLanguage() { Table::WriteLabels(*this, scene(), Rows()); }

std::string GameplayTranslate::GetFullMessageByBuildingType(std::string_view buildingType) const {
  const KindTexts* kind = FindKind(buildingType);
  // The bank is a known kind with a null message pointer, so finding the kind is not enough.
  return kind && kind->fullMessage ? this->*kind->fullMessage : std::string();
}

std::string GameplayTranslate::BuildingTitle(std::string_view buildingType,
                                             std::string_view objectName) const {
  const KindTexts* kind = FindKind(buildingType);
  if (!kind) return Capitals(objectName);
  std::string number = TrailingNumber(objectName);
  return number.empty() ? this->*kind->name : this->*kind->name + " " + number;
}

const std::string& GameplayTranslate::Text(std::string_view key) const {
  return Table::Lookup(*this, Rows(), key);
}

std::string GameplayTranslate::ActiveText(const Scene& scene, std::string_view key) {
  SceneObject* internal = scene.FindWithTag("Internal");
  GameplayTranslate* texts = internal ? internal->Get<GameplayTranslate>() : nullptr;
  return texts ? texts->Text(key) : std::string();
}

std::string GameplayTranslate::ActiveBuildingTitle(const Scene& scene,
                                                   std::string_view buildingType,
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
