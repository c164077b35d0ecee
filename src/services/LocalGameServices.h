#pragma once
// The local game-services client. Signing in signs in the local player of this computer, which
// works whenever the provider's tables can be used; it fails when the database cannot be opened.
// Every reported score is kept with its date, and every achievement with the date it was first
// reported (ServiceDatabase). Its leaderboard screen (LeaderboardScreen) shows the best scores and
// the seven achievements over the running scene. Answers come on the game thread.

#include <memory>

#include "platform/Services.h"

namespace mf {

class GameContext;
class ServiceDatabase;

class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(GameContext& game, std::shared_ptr<ServiceDatabase> database)
      : game_(game), database_(std::move(database)) {}
  void SetDebugLogging(bool on) override { debugLogging_ = on; }
  void SignIn(bool silent, std::function<void(bool)> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void ReportScore(const std::string& leaderboardId, long long score) override;
  void ReportProgress(const std::string& achievementId, double percent) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

 private:
  void Log(const std::string& line);

  GameContext& game_;
  std::shared_ptr<ServiceDatabase> database_;
  bool signedIn_ = false;
  bool debugLogging_ = false;
};

}  // namespace mf
