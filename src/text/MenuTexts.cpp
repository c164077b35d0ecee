#include "text/MenuTranslate.h"

// The menu's keys: the field each text goes to and the labels it fills. The texts are the "menu"
// entries of data/text/<code>.po; every key has a text of its own in every language.

namespace mf {

#define MENU_KEY(name) &MenuTranslate::name, #name

const MenuTranslate::Table::Rows& MenuTranslate::Rows() {
  static const Table::Rows rows = {
      {MENU_KEY(exitText), {"QuitText"}},
      {MENU_KEY(qualityText), {"QualityText"}},
      {MENU_KEY(rateText), {"RateText"}},
      {MENU_KEY(loginWarningText), {"SignInText"}},
      {MENU_KEY(qualityFastestText), {"FastestText"}},
      {MENU_KEY(qualityFastText), {"FastText"}},
      {MENU_KEY(qualitySimpleText), {"SimpleText"}},
      {MENU_KEY(qualityGoodText), {"GoodText"}},
      {MENU_KEY(qualityBautifulText), {"BeautifulText"}},
      {MENU_KEY(qualityFantasticText), {"FantasticText"}},
      {MENU_KEY(levelText), {"LevelNoHeader"}},
      {MENU_KEY(swipeText), {"WheelSpinText"}},
      {MENU_KEY(difficultyText), {"DifficultyHeader"}},
      {MENU_KEY(scaleText), {"SquaresSizeHeader"}},
      {MENU_KEY(completedText), {"CompletedText"}},
      {MENU_KEY(startTutorialText), {"TutorialText"}},
      {MENU_KEY(settingsText), {"SettingsButtonCaption"}},
      {MENU_KEY(tutorialText), {"TutorialButtonCaption"}},
      {MENU_KEY(resumeLevelText), {"ResumeButtonCaption"}},
      {MENU_KEY(leaderboardText), {"LeaderboardButtonCaption"}},
      {MENU_KEY(rateButtonText), {"RateButtonCaption"}},
      {MENU_KEY(quitText), {"QuitButtonCaption"}},
      {MENU_KEY(privacyOptionsText), {"PrivacyPolicyText"}},
      // The prize wheel and the local services' forms (the reward clip's texts are the city's).
      {MENU_KEY(wheelTitleText), {"WheelText"}},
      {MENU_KEY(prizeWonText), {"PrizeTitleText"}},
      {MENU_KEY(consentTitleText), {}},
      {MENU_KEY(consentBodyText), {}},
      {MENU_KEY(consentAllowText), {}},
      {MENU_KEY(consentDenyText), {}},
      {MENU_KEY(consentErrorText), {}},
      {MENU_KEY(leaderboardTitleText), {}},
      {MENU_KEY(leaderboardScoresText), {}},
      {MENU_KEY(leaderboardAchievementsText), {}},
      {MENU_KEY(leaderboardNoScoresText), {}},
      {MENU_KEY(leaderboardCloseText), {}},
      {MENU_KEY(achievementApprenticeText), {}},
      {MENU_KEY(achievementAdvancedText), {}},
      {MENU_KEY(achievementExpertText), {}},
      {MENU_KEY(achievementMasterText), {}},
      {MENU_KEY(achievementGuruText), {}},
      {MENU_KEY(achievementKingText), {}},
      {MENU_KEY(achievementSaviorText), {}},
      {MENU_KEY(achievementEarnedText), {}},
      {MENU_KEY(achievementSaviorGoalText), {}},
  };
  return rows;
}

#undef MENU_KEY

}  // namespace mf
