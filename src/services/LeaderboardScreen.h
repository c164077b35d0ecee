#pragma once
// The local client's leaderboard screen: the player's best scores (zombies killed) with their
// dates, and the seven achievements: earned ones with the date they were first reported, the
// others with the progress toward them (the best score against the kills needed, or the level
// to win). Drawn as a service form over the running scene; its close button removes it.

#include <string>

namespace mf {

class Scene;
class ServiceDatabase;

class LeaderboardScreen {
 public:
  static constexpr const char* kFormName = "LeaderboardScreen";
  static constexpr int kScoresShown = 5;

  static void Open(Scene& scene, const ServiceDatabase& database, const std::string& leaderboardId);
  // Whether achievement `rule` (an index of kAchievementRules) has been reported done.
  static bool Earned(const ServiceDatabase& database, int rule);
  // The line of one achievement: "Earned 2026-05-01", "600 / 1000" or the level to win.
  static std::string StatusLine(const Scene& scene, const ServiceDatabase& database, int rule,
                                long long best);
};

}  // namespace mf
