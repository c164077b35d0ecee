#pragma once
// What the windowed run needs of the program it shows in its window, so that the front end
// depends on nothing above it: the window's options, the game to step and draw, and two answers
// only the program has (the player's saved full-screen setting, the folder F12 saves into).
// The application implements it (app/WindowedApplication).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace mf {

class Device;
class Game;
class PreferencesStore;
class LevelResults;
class SavedLevelStore;

struct WindowedRunOptions {
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;     // asked for at start, whatever the saved setting says
  std::optional<float> dt;     // a fixed frame delta in seconds instead of the measured one
  std::string screenshotFile;  // a screenshot run saves this file at screenshotFrame and ends
  std::optional<long> screenshotFrame;
};

class WindowedProgram {
 public:
  virtual ~WindowedProgram() = default;
  virtual const WindowedRunOptions& windowOptions() const = 0;
  // Opens the store and builds the first scene on the window's device; 0, or the exit code of a
  // failure after one line saying what went wrong. `store` is one the front end keeps progress in
  // itself (the page's storage in the browser), or null for the data folder's file; `savedLevel`
  // and `levelResults` likewise keep the running level and the levels' results.
  virtual int Prepare(std::unique_ptr<Device> device, std::unique_ptr<PreferencesStore> store,
                      std::unique_ptr<SavedLevelStore> savedLevel,
                      std::shared_ptr<LevelResults> levelResults) = 0;
  virtual Game& game() = 0;
  // The player's saved full-screen setting; read after Prepare().
  virtual bool SavedFullscreen() = 0;
  // Where a screenshot asked for with F12 goes; empty, with `error` set, when there is no folder.
  virtual std::filesystem::path ScreenshotFolder(std::string* error) const = 0;
  // One shown frame of `dt` seconds.
  virtual void StepFrame(float dt) = 0;
  // The window was hidden (minimised) or shown again.
  virtual void SetHidden(bool hidden) = 0;
  virtual bool Finished() const = 0;
  // What the end of the run prints; then exitCode() is the run's.
  virtual void Finish() = 0;
  virtual int exitCode() const = 0;
  // After Finish(): whether progress could not be saved, and showing the line that says so on
  // the screen (false when the scene has no place for it).
  virtual bool progressLost() const = 0;
  virtual bool ShowLostProgress() = 0;
};

}  // namespace mf
