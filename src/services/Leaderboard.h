#pragma once
// The game's use of the game-services client: a silent sign-in when the menu starts, the
// interactive sign-in of the sign-in dialog, the score (the kill count) and the leaderboard screen,
// and the achievements that the stored progress has earned, reported after every successful
// sign-in. Lives on the menu's "Internal" object; the client is the run's GameServices provider
// and keeps the sign-in across scenes. Nothing is remembered here about what was reported.

#include <string>

#include "platform/Component.h"
#include "services/ServiceIds.h"

namespace mf {

class GameServices;

class Leaderboard final : public ComponentOf<Leaderboard> {
 public:
  std::string leaderboardId = ServiceIds::leaderboard_murkfield_leaderboard;
  bool debugingIsOn = false;
  bool mStandby = false;  // an interactive sign-in is under way
  std::string mStandbyMessage;

  // Switches the client's debug logging and starts the silent sign-in.
  void Start() override;
  void OnSignInResult(bool signedIn);
  void DoAuthenticate();
  bool IsAuthenticated() const;
  // Reports the score while signed in; the answer is not examined.
  void OnAddScoreToLeaderBoard(int score);
  void OnShowLeaderBoard();
  // Reports the achievement as done (100 per cent) while signed in.
  void OnAchievementCompleted(const std::string& achievementId);
  // Kill achievements in rising order, each only after the one before it; Savior on its own.
  void CheckAchievements();
  void SetStandBy(const std::string& message);
  void EndStandBy() { mStandby = false; }
  const std::string& Status() const { return status_; }
  void SetStatus(const std::string& status) { status_ = status; }

 private:
  GameServices* Client() const;
  void StartSignIn(bool silent);

  std::string status_ = "Ready";
};

}  // namespace mf
