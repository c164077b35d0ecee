/*
 * Fills the menu's active texts from the column of the stored language and writes them into the
 * scene's labels. Awake only fills the texts. Start and the choice by device language go through
 * SetLanguage, which also stores the code and refreshes the labels after the column is applied.
 */
#include "text/MenuTranslate.h"

#include "platform/Game.h"
#include "store/PrefKeys.h"

namespace mf {

MenuTranslate::MenuTranslate() { Table::ApplyColumn(*this, Rows(), 0); }

void MenuTranslate::Awake() { ApplyColumn(game().prefs.GetString(PrefKeys::kLanguage)); }

void MenuTranslate::Start() { SetLanguage(game().prefs.GetString(PrefKeys::kLanguage)); }

void MenuTranslate::SetLanguage(const std::string& lang) {
  game().prefs.SetString(PrefKeys::kLanguage, lang);
  ApplyColumn(lang);
  UpdateControlsLanguage();
}

void MenuTranslate::SetLanguageFromSystem() {
  SetLanguage(LanguageCodes::FromSystemLanguage(game().device.systemLanguage));
}

void MenuTranslate::UpdateControlsLanguage() { Table::WriteLabels(*this, scene(), Rows()); }

const std::string& MenuTranslate::Text(std::string_view key) const {
  return Table::Lookup(*this, Rows(), key);
}

std::string MenuTranslate::ActiveText(const Scene& scene, std::string_view key) {
  SceneObject* internal = scene.FindWithTag("Internal");
  MenuTranslate* texts = internal ? internal->Get<MenuTranslate>() : nullptr;
  return texts ? texts->Text(key) : std::string();
}

void MenuTranslate::ApplyColumn(std::string_view lang) {
  // Tests whether a column exists, not whether it is nonzero: "en" gives column 0 and is still
  // applied.
  if (auto column = LanguageCodes::ColumnOf(lang, LanguageCodes::kMenuColumns))
    Table::ApplyColumn(*this, Rows(), *column);
}

}  // namespace mf
