#pragma once
// The identifiers of the game's entries at the game service: the seven achievements and the one
// leaderboard, whose score is the number of zombies killed over all levels.

namespace mf {

struct ServiceIds {
  static constexpr const char* achievement_apprentice = "murkfield.achievement.apprentice";
  static constexpr const char* achievement_advanced = "murkfield.achievement.advanced";
  static constexpr const char* achievement_expert = "murkfield.achievement.expert";
  static constexpr const char* achievement_master = "murkfield.achievement.master";
  static constexpr const char* achievement_guru = "murkfield.achievement.guru";
  static constexpr const char* achievement_king = "murkfield.achievement.king";
  static constexpr const char* achievement_savior = "murkfield.achievement.savior";
  static constexpr const char* leaderboard_murkfield_leaderboard = "murkfield.leaderboard.kills";
};

// The achievements in the order the leaderboard screen lists them, with what earns them: a kill
// count, or (the last one) the win of one campaign level.
struct AchievementRule {
  const char* id;
  const char* nameKey;  // key of its name in the menu's text table
  int kills;            // 0: earned by the level below instead
};
inline constexpr AchievementRule kAchievementRules[] = {
    {ServiceIds::achievement_apprentice, "achievementApprenticeText", 500},
    {ServiceIds::achievement_advanced, "achievementAdvancedText", 1000},
    {ServiceIds::achievement_expert, "achievementExpertText", 2000},
    {ServiceIds::achievement_master, "achievementMasterText", 5000},
    {ServiceIds::achievement_guru, "achievementGuruText", 10000},
    {ServiceIds::achievement_king, "achievementKingText", 20000},
    {ServiceIds::achievement_savior, "achievementSaviorText", 0},
};
// The level index whose win earns the Savior achievement (shown as level 32).
inline constexpr int kSaviorLevelIndex = 31;

}  // namespace mf
