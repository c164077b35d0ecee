#pragma once
// One run of the game: opens the preferences store, sets up the device and the frame loop with its
// scenes, and steps frames with the scripted input, recording and reports the options ask for.
// The headless run and the window front end both drive it through StepFrame().

#include <memory>
#include <string>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/StateReport.h"
#include "platform/Device.h"
#include "platform/Game.h"
#include "platform/InputScript.h"
#include "platform/Preferences.h"
#include "store/ValidatedPreferences.h"

namespace mf {

class Application {
 public:
  explicit Application(Options options) : options_(std::move(options)) {}
  ~Application();

  // Opens the store and builds the first scene. Returns 0, or the exit code of a failure after
  // printing one line that says what went wrong. `device` is the front end's, or null headless;
  // `store` is one the front end keeps progress in itself (the page's storage in the browser), or
  // null for the data folder's file; `levelResults` likewise where the front end keeps the levels'
  // results itself, or null for the database's table.
  int Prepare(std::unique_ptr<Device> device = nullptr,
              std::unique_ptr<PreferencesStore> store = nullptr,
              std::shared_ptr<LevelResults> levelResults = nullptr);
  // Builds every scene once on a scratch game, so that a damaged data file stops the run with one
  // line naming it (exit code 1) before a window opens, whichever way the scene would be reached.
  int CheckSceneData() const;
  Game& game() { return *game_; }
  const Options& options() const { return options_; }

  // One shown frame of `dt` seconds, with the scripted input due at it; the report reads the game
  // after each of its game steps.
  void StepFrame(float dt);
  // True once the run should end: frame limit reached, quit asked, level over with --report, or
  // a script error.
  bool Finished() const;
  int exitCode() const { return exitCode_; }
  // Prints what the end of the run prints (the UI dump).
  void Finish();
  // The window or the page was hidden or shown again: a running city pauses while it is hidden
  // and goes on when it is shown, unless something else (a dialog, the level's end) paused it too.
  void SetHidden(bool hidden);

  int RunHeadless();

 private:
  int LoadScript();
  // Prints that the recording cannot be written and stops recording; the exit code.
  int RecordingFailed();

  Options options_;
  std::unique_ptr<PreferencesStore> prefs_;
  std::unique_ptr<ValidatedPreferences> checkedPrefs_;  // the store as the game reads it
  std::unique_ptr<Device> device_;
  std::unique_ptr<Game> game_;
  std::optional<InputScript> script_;
  std::optional<InputRecorder> recorder_;
  std::optional<Bot> bot_;
  std::unique_ptr<StateReport> report_;
  int exitCode_ = 0;
  bool pausedWhileHidden_ = false;
};

}  // namespace mf
