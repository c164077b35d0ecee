#pragma once
// The platform services the game reaches: game services (sign-in, leaderboard, achievements),
// rewarded videos with a consent form, the review prompt and analytics. Results are delivered
// through callbacks that run on the game thread (GameContext::Post), between frames.

#include <functional>
#include <memory>
#include <string>

namespace mf {

class GameServices {
 public:
  virtual ~GameServices() = default;
  // Signs in; `silent` never shows a dialog. The callback gets whether the player is signed in.
  virtual void SignIn(bool silent, std::function<void(bool)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void ReportScore(const std::string& leaderboardId, long long score) = 0;
  virtual void UnlockAchievement(const std::string& achievementId) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  virtual void ShowAchievements() = 0;
};

class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;
  virtual void Load(std::function<void(bool loaded)> done) = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded video; `rewarded` is called with true when it was watched to the end.
  virtual void Show(std::function<void(bool rewarded)> closed) = 0;
};

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual bool ConsentNeeded() const = 0;
  virtual void Show(std::function<void(bool granted)> done) = 0;
};

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  // Asks the platform for a review ticket; the callback says whether one came.
  virtual void Request(std::function<void(bool ticket)> done) = 0;
  virtual void Launch() = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LevelStart(int levelIndex) = 0;
  virtual void LevelComplete(int levelIndex) = 0;
};

// The service providers of a run; any of them may be absent (headless tests, no provider yet).
struct Services {
  std::shared_ptr<GameServices> gameServices;
  std::shared_ptr<RewardedVideos> rewardedVideos;
  std::shared_ptr<ConsentForm> consent;
  std::shared_ptr<ReviewPrompt> review;
  std::shared_ptr<Analytics> analytics;
};

}  // namespace mf
