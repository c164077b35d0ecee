/*
 * Routes the silent and the interactive sign-in through one result handler, which ends the standby
 * state and, on success, reports the achievements that the stored progress has earned. Scores and
 * achievements are dropped while signed out. The pass over the stored progress makes up for
 * dropped achievements, while a dropped score is not sent later.
 */
#include "services/Leaderboard.h"

#include "platform/Game.h"
#include "platform/Services.h"
#include "store/PrefKeys.h"

namespace mf {

GameServices* Leaderboard::Client() const { return game().services.gameServices.get(); }

void Leaderboard::Start() {
  if (GameServices* client = Client()) client->SetDebugLogging(debugingIsOn);
  StartSignIn(true);
}

void Leaderboard::StartSignIn(bool silent) {
  GameServices* client = Client();
  if (!client) {
    OnSignInResult(false);
    return;
  }
  client->SignIn(silent, [this](bool signedIn) { OnSignInResult(signedIn); });
}

void Leaderboard::OnSignInResult(bool signedIn) {
  mStandby = false;
  if (!signedIn) {
    game().debugLog.Write("Failed to autentincate");
    return;
  }
  CheckAchievements();
}

void Leaderboard::DoAuthenticate() {
  // Must come before StartSignIn: without a client the result arrives inside that call, and a
  // standby set afterwards would never be cleared.
  SetStandBy("Authenticating...");
  StartSignIn(false);
}

bool Leaderboard::IsAuthenticated() const {
  GameServices* client = Client();
  return client && client->IsSignedIn();
}

void Leaderboard::OnAddScoreToLeaderBoard(int score) {
  if (IsAuthenticated()) Client()->ReportScore(leaderboardId, score);
}

void Leaderboard::OnShowLeaderBoard() {
  if (GameServices* client = Client()) client->ShowLeaderboard(leaderboardId);
}

void Leaderboard::OnAchievementCompleted(const std::string& achievementId) {
  if (IsAuthenticated()) Client()->ReportProgress(achievementId, 100.0);
}

void Leaderboard::CheckAchievements() {
  const PreferencesStore& prefs = game().prefs;
  const int kills = prefs.GetInt(PrefKeys::kZombieKills);
  for (const AchievementRule& rule : kAchievementRules) {
    // A rule without a kill count is judged by its level below.
    if (rule.kills == 0) continue;
    // Relies on the kill rules being sorted: with 600 kills, a rule needing 1000 ends the loop and
    // later ones are not looked at.
    if (kills < rule.kills) break;
    OnAchievementCompleted(rule.id);
  }
  if (prefs.GetInt(PrefKeys::MissionCompletedKey(kSaviorLevelIndex)) == 1)
    OnAchievementCompleted(ServiceIds::achievement_savior);
}

void Leaderboard::SetStandBy(const std::string& message) {
  mStandbyMessage = message;
  mStandby = true;
}

}  // namespace mf
