#pragma once
// Scripted stand-ins for each platform service: they answer as the test sets them up, at once or
// when the test says, and record what the game asked of them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace mf::testing {

struct FakeGameServices : GameServices {
  bool signInSucceeds = true;
  bool signedIn = false;
  bool debugLogging = false;
  std::vector<std::string>
      calls;  // "sign-in", "silent sign-in", "score B N", "achievement A", "show B"
  void SetDebugLogging(bool on) override { debugLogging = on; }
  void SignIn(bool silent, std::function<void(bool)> done) override {
    calls.push_back(silent ? "silent sign-in" : "sign-in");
    signedIn = signInSucceeds;
    done(signedIn);
  }
  bool IsSignedIn() const override { return signedIn; }
  void ReportScore(const std::string& board, long long score) override {
    calls.push_back("score " + board + " " + std::to_string(score));
  }
  void ReportProgress(const std::string& achievement, double percent) override {
    calls.push_back("achievement " + achievement + (percent == 100.0 ? "" : " partly"));
  }
  void ShowLeaderboard(const std::string& board) override { calls.push_back("show " + board); }
  std::vector<std::string> Achievements() const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      if (call.rfind("achievement ", 0) == 0) found.push_back(call.substr(12));
    return found;
  }
};

// One video; the test ends it with Finish() (the reward) or Close() (before the reward).
struct FakeVideo : RewardedVideo {
  bool showable = true;
  int shows = 0;
  bool destroyed = false;
  std::function<void()> reward;
  bool CanShowAd() const override { return showable && !destroyed; }
  void Show(std::function<void()> rewarded) override {
    ++shows;
    showable = false;
    reward = std::move(rewarded);
  }
  void Destroy() override { destroyed = true; }
  void Finish() {
    if (auto r = std::exchange(reward, nullptr)) r();
  }
  void Close() { reward = nullptr; }
};

// Answers each load at once with `video`, or with `error`, or (answerNothing) with neither; with
// holdAnswers the answers wait until Answer().
struct FakeVideos : RewardedVideos {
  std::shared_ptr<FakeVideo> video = std::make_shared<FakeVideo>();
  std::string error;
  bool answerNothing = false;
  bool holdAnswers = false;
  int loads = 0;
  std::vector<Loaded> held;
  void Load(const std::string&, Loaded done) override {
    ++loads;
    if (holdAnswers)
      held.push_back(std::move(done));
    else
      Reply(done);
  }
  void Answer() {
    for (Loaded& done : std::exchange(held, {})) Reply(done);
  }
  void Reply(const Loaded& done) const {
    if (answerNothing)
      done(nullptr, "");
    else if (!error.empty())
      done(nullptr, error);
    else
      done(video, "");
  }
};

struct FakeConsent : ConsentForm {
  std::string infoError, formError, privacyError;
  bool formAvailable = false;
  bool allowed = false;
  int forms = 0, privacyForms = 0;
  void RequestInfoUpdate(Done done) override { done(infoError); }
  void LoadAndShowFormIfRequired(Done done) override {
    ++forms;
    done(formError);
  }
  bool PrivacyOptionsAvailable() const override { return formAvailable; }
  void ShowPrivacyOptionsForm(Done done) override {
    ++privacyForms;
    done(privacyError);
  }
  bool StatisticsAllowed() const override { return allowed; }
};

// Hands out a ticket (or fails with `error`); the launched prompt ends when the test calls End().
struct FakeReview : ReviewPrompt {
  std::string error;
  int requests = 0, launches = 0;
  std::function<void()> launched;
  void RequestReviewFlow(Requested done) override {
    ++requests;
    if (error.empty())
      done(std::make_shared<ReviewTicket>(), "");
    else
      done(nullptr, error);
  }
  void LaunchReviewFlow(std::shared_ptr<ReviewTicket> ticket, std::function<void()> done) override {
    if (ticket) ++launches;
    launched = std::move(done);
  }
  void End() {
    if (auto d = std::exchange(launched, nullptr)) d();
  }
};

struct RecordingAnalytics : Analytics {
  std::vector<int> started, completed;
  void LevelStart(int level) override { started.push_back(level); }
  void LevelComplete(int level) override { completed.push_back(level); }
};

// The levels' results in memory, recording every result the game asks to keep.
struct FakeLevelResults : LevelResults {
  std::map<int, int> stars;
  std::vector<std::pair<int, int>> kept;  // (level, stars) of every KeepBest
  int Stars(int level) const override {
    auto it = stars.find(level);
    return it == stars.end() ? 0 : it->second;
  }
  bool KeepBest(int level, int given) override {
    kept.emplace_back(level, given);
    if (Stars(level) < given) stars[level] = given;
    return true;
  }
  int Total() const override {
    int total = 0;
    for (const auto& [level, given] : stars) total += given;
    return total;
  }
};

}  // namespace mf::testing
