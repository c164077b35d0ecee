/*
 * Puts a sign-in gate in front of the service database: scores, progress and the leaderboard
 * screen are ignored until a sign-in has found the database usable. Storage failures reach the
 * debug log, when logging is on, and not the caller.
 */
#include "services/LocalGameServices.h"

#include "platform/Game.h"
#include "services/LeaderboardScreen.h"
#include "services/ServiceDatabase.h"

namespace mf {

void LocalGameServices::Log(const std::string& line) {
  if (debugLogging_) game_.debugLog.Write("local game services: " + line);
}

void LocalGameServices::SignIn(bool silent, std::function<void(bool)> done) {
  // Changes at once, before the posted answer runs, so the callback can already report scores and
  // achievements.
  signedIn_ = database_->ok();
  Log(std::string(silent ? "silent" : "interactive") + " sign-in " +
      (signedIn_ ? "succeeded" : "failed"));
  // The result is copied, so each callback gets the outcome of its own attempt even if another
  // sign-in follows.
  game_.Post([done, signedIn = signedIn_] { done(signedIn); });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, long long score) {
  if (!signedIn_) return;
  bool stored = database_->AddScore(leaderboardId, score);
  Log("score " + std::to_string(score) +
      (stored ? " stored" : " not stored: " + database_->error()));
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
  if (!signedIn_) return;
  bool stored = database_->ReportProgress(achievementId, percent);
  Log("achievement " + achievementId + (stored ? " stored" : " not stored: " + database_->error()));
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
  if (!signedIn_ || !game_.scene()) return;
  LeaderboardScreen::Open(*game_.scene(), *database_, leaderboardId);
}

}  // namespace mf
