#pragma once
// The platform services the game reaches: game services (sign-in, leaderboard, achievements),
// rewarded videos with a consent form, the review prompt and analytics. Results are delivered
// through callbacks that run on the game thread (GameContext::Post), between frames. Which
// provider serves each one is chosen once, at start-up (src/services/ServiceProviders.h).

#include <functional>
#include <memory>
#include <string>

namespace mf {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void SetDebugLogging(bool on) = 0;
  // Signs in; `silent` never shows a dialog. The callback gets whether the player is signed in.
  virtual void SignIn(bool silent, std::function<void(bool signedIn)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void ReportScore(const std::string& leaderboardId, long long score) = 0;
  // Progress toward an achievement in per cent; 100 unlocks it.
  virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

// One loaded rewarded video. It can be shown once.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual bool CanShowAd() const = 0;
  // Shows the video; `rewarded` runs when the player has earned the reward, never when the video
  // is closed before that.
  virtual void Show(std::function<void()> rewarded) = 0;
  virtual void Destroy() = 0;
};

class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;
  // Loads a video for the unit. The answer carries the video, or an error text, or (a fault of
  // the service) neither.
  using Loaded = std::function<void(std::shared_ptr<RewardedVideo> video, std::string error)>;
  virtual void Load(const std::string& adUnitId, Loaded done) = 0;
};

// The consent form service. Errors are texts; an empty text is success.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  using Done = std::function<void(std::string error)>;
  // Refreshes what the service knows of the player's consent.
  virtual void RequestInfoUpdate(Done done) = 0;
  // Shows the consent form when the player has not answered it yet; otherwise answers at once.
  virtual void LoadAndShowFormIfRequired(Done done) = 0;
  virtual bool PrivacyOptionsAvailable() const = 0;
  // The form again, so the player can change the answer.
  virtual void ShowPrivacyOptionsForm(Done done) = 0;
  // Whether the player allowed the game to keep play statistics.
  virtual bool StatisticsAllowed() const = 0;
};

// A review ticket: the service's permission to show its prompt once.
struct ReviewTicket {};

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  // Asks for a ticket; the answer has the ticket, or no ticket and an error text.
  using Requested = std::function<void(std::shared_ptr<ReviewTicket> ticket, std::string error)>;
  virtual void RequestReviewFlow(Requested done) = 0;
  // Shows the prompt; `done` runs when it is over. Whether the player rated is not told.
  virtual void LaunchReviewFlow(std::shared_ptr<ReviewTicket> ticket,
                                std::function<void()> done) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LevelStart(int levelIndex) = 0;
  virtual void LevelComplete(int levelIndex) = 0;
};

// The best result of each won campaign level, one to three stars, kept apart from the game's
// keys: in a table of its own beside them on the desktop, in an entry of its own of the page's
// storage in the browser.
class LevelResults {
 public:
  virtual ~LevelResults() = default;
  // The stars kept for a level index; 0 when it was never won.
  virtual int Stars(int level) const = 0;
  // Keeps `stars` (1..3) for the level when they beat what is kept; false when they could not be
  // written.
  virtual bool KeepBest(int level, int stars) = 0;
  // The stars of every level together.
  virtual int Total() const = 0;
};

// The service providers of a run; any of them may be absent (headless tests, no provider yet).
struct Services {
  std::shared_ptr<GameServices> gameServices;
  std::shared_ptr<RewardedVideos> rewardedVideos;
  std::shared_ptr<ConsentForm> consent;
  std::shared_ptr<ReviewPrompt> review;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<LevelResults> levelResults;
};

}  // namespace mf
