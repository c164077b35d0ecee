#pragma once
// One run of the game: opens the preferences store, sets up the device and the frame loop with its
// scenes, and steps frames with the scripted input, recording and reports the options ask for.
// The headless run and the window front end both drive it through StepFrame().

#include <iosfwd>
#include <memory>
#include <string>

#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/LevelSaver.h"
#include "app/RedirectedPreferences.h"
#include "app/SavedLevel.h"
#include "app/StateReport.h"
#include "platform/Device.h"
#include "platform/Game.h"
#include "platform/InputScript.h"
#include "platform/Preferences.h"
#include "platform/SavedLevelStore.h"
#include "store/ValidatedPreferences.h"

namespace mf {

class Application {
 public:
  explicit Application(Options options) : options_(std::move(options)) {}
  ~Application();

  // Opens the store and builds the first scene. Returns 0, or the exit code of a failure after
  // printing one line that says what went wrong. `device` is the front end's, or null headless;
  // `store` is one the front end keeps progress in itself (the page's storage in the browser), or
  // null for the data folder's file; `savedLevel` likewise where the front end keeps the running
  // level, and `levelResults` where it keeps the levels' results, or null for the database's
  // tables.
  int Prepare(std::unique_ptr<Device> device = nullptr,
              std::unique_ptr<PreferencesStore> store = nullptr,
              std::unique_ptr<SavedLevelStore> savedLevel = nullptr,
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
  // Prints what the end of the run prints (the UI dump), and says when the press log could not be
  // written to its end. Progress that cannot be saved by then is named on the error stream and
  // makes the exit code 1.
  void Finish();
  // True once Finish() found progress it could not save.
  bool progressLost() const { return progressLost_; }
  // The window or the page was hidden or shown again: a running city pauses while it is hidden
  // and goes on when it is shown, unless something else (a dialog, the level's end) paused it too.
  void SetHidden(bool hidden);

  int RunHeadless();

 private:
  int LoadScript();
  // Whether this run keeps the running level and resumes a saved one: a player's window does; a
  // headless, bounded (--frames), scripted, bot or screenshot run only with --save-level.
  bool KeepsLevel() const;
  void OpenSavedLevel(std::unique_ptr<SavedLevelStore> savedLevel);
  // Builds the first scene: the saved level of --level when there is one to resume.
  void LoadFirstScene(bool city);
  // Brings back a saved level: the start it recorded, then its frames played again with their
  // input (the script and the bot of this run making their own again) up to where it was saved,
  // with the report muted and the store as the level found it.
  void ResumeSavedLevel(const SavedLevel& saved);
  void ReplayFrames(const SavedLevel& saved);
  void SetHiddenNow(bool hidden);
  // Prints that the recording cannot be written and stops recording; the exit code.
  int RecordingFailed();
  // Prints that the press log cannot be written and stops logging; the exit code.
  int PressLogFailed();

  Options options_;
  std::unique_ptr<DataFolderLock> folderLock_;  // outlives the store, whose last writes it guards
  std::unique_ptr<PreferencesStore> prefs_;
  std::unique_ptr<RedirectedPreferences> redirectedPrefs_;
  std::unique_ptr<ValidatedPreferences> checkedPrefs_;  // the store as the game reads it
  std::unique_ptr<SavedLevelStore> savedLevelStore_;
  std::optional<LevelSaver> saver_;
  bool replaying_ = false;
  bool resumeAsked_ = false;  // the menu asked to resume the saved level
  std::unique_ptr<Device> device_;
  std::unique_ptr<Game> game_;
  std::optional<InputScript> script_;
  std::optional<InputRecorder> recorder_;
  std::optional<Bot> bot_;
  std::unique_ptr<StateReport> report_;
  std::shared_ptr<std::ofstream> pressLog_;
  int exitCode_ = 0;
  bool pausedWhileHidden_ = false;
  bool progressLost_ = false;
};

}  // namespace mf
