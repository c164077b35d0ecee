#pragma once
// The menu's text table: for each of its keys the active text that the menu shows, filled from
// the "menu" entries of the translations (data/text/<code>.po). Lives on the menu's "Internal"
// object. Choosing a language stores its code, copies its column into the active texts
// and writes them into the menu's labels.

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "text/LanguageCodes.h"
#include "text/TextTable.h"

namespace mf {

class MenuTranslate final : public ComponentOf<MenuTranslate> {
 public:
  // One key: its active text and the labels it fills; its texts are the .po files' "menu" entries.
  static constexpr std::string_view kTextTable = "menu";
  using Table = TextTable<MenuTranslate>;
  using Row = Table::Row;
  static const Table::Rows& Rows();

  MenuTranslate();

  // Active texts, English until a language is applied.
  std::string exitText;
  std::string qualityText;
  std::string rateText;
  std::string loginWarningText;
  std::string qualityFastestText;
  std::string qualityFastText;
  std::string qualitySimpleText;
  std::string qualityGoodText;
  std::string qualityBautifulText;
  std::string qualityFantasticText;
  std::string levelText;
  std::string resumeLevelText;  // the resume button's caption, followed by the level number
  std::string swipeText;
  std::string difficultyText;
  std::string scaleText;
  std::string completedText;
  std::string startTutorialText;
  std::string settingsText;
  std::string tutorialText;
  std::string leaderboardText;
  std::string rateButtonText;
  std::string quitText;
  std::string privacyOptionsText;
  // The prize wheel and the local services' forms (the reward clip's texts are the city's).
  std::string wheelTitleText;
  std::string prizeWonText;
  std::string consentTitleText;
  std::string consentBodyText;
  std::string consentAllowText;
  std::string consentDenyText;
  std::string consentErrorText;
  std::string leaderboardTitleText;
  std::string leaderboardScoresText;
  std::string leaderboardAchievementsText;
  std::string leaderboardNoScoresText;
  std::string leaderboardCloseText;
  std::string achievementApprenticeText;
  std::string achievementAdvancedText;
  std::string achievementExpertText;
  std::string achievementMasterText;
  std::string achievementGuruText;
  std::string achievementKingText;
  std::string achievementSaviorText;
  std::string achievementEarnedText;
  std::string achievementSaviorGoalText;

  // Applies the code stored under "vir_language" (empty when absent) to the active texts at
  // once, then again with the labels at scene start.
  void Awake() override;
  void Start() override;

  // Stores `lang` under "vir_language", copies its column into the active texts (a code without
  // a column changes none) and rewrites the labels.
  void SetLanguage(const std::string& lang);
  // First run: the language for the device's system language.
  void SetLanguageFromSystem();
  // Writes every active text into its label; labels absent from the scene are skipped.
  void UpdateControlsLanguage();

  // The active text of `key`; empty for a key the table does not have.
  const std::string& Text(std::string_view key) const;

  // The active text of `key` from the MenuTranslate on the scene's "Internal" object; empty when
  // there is none.
  static std::string ActiveText(const Scene& scene, std::string_view key);

 private:
  void ApplyColumn(std::string_view lang);
};

}  // namespace mf
