#include "text/GameplayTranslate.h"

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

const std::string& GameplayTranslate::Text(std::string_view key) const {
  return Table::Lookup(*this, Rows(), key);
}

std::string GameplayTranslate::ActiveText(const Scene& scene, std::string_view key) {
  SceneObject* internal = scene.FindWithTag("Internal");
  GameplayTranslate* texts = internal ? internal->Get<GameplayTranslate>() : nullptr;
  return texts ? texts->Text(key) : std::string();
}

void GameplayTranslate::ApplyColumn(std::string_view lang) {
  if (auto column = LanguageCodes::ColumnOf(lang, LanguageCodes::kCityColumns))
    Table::ApplyColumn(*this, Rows(), *column);
}

}  // namespace mf
