#pragma once
// The program's command line: what to run (window or headless), for how long, with which seed,
// input script and data folder, and the one-shot commands (--prefs, --reset-progress).

#include <optional>
#include <string>
#include <variant>

namespace mf {

struct Options {
  bool headless = false;
  std::optional<long> frames;  // stop after this many frames
  std::optional<unsigned long long> seed;
  std::optional<float> dt;   // fixed frame delta in seconds
  std::string inputFile;     // scripted input events
  std::string recordFile;    // where to record seed and input events
  std::string pressLogFile;  // where the interface notes the presses it takes and acts on
  bool dumpUi = false;
  bool dumpCity = false;
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;
  bool phone = false;     // the interface as on a phone (Device::phone)
  std::string dataDir;    // where preferences are saved; empty: the user's data folder
  std::string assetsDir;  // scene data; empty: the data folder beside the program
  bool listPrefs = false;
  bool resetProgress = false;
  bool yes = false;
  std::string scene;                 // "menu" or "city"; empty: the menu
  std::optional<int> level;          // campaign level number (1..100) for --scene city
  std::optional<float> reportEvery;  // seconds of game time between report lines
  std::optional<int> speed;  // city game speed 1..3, kept as if chosen with the speed buttons
  std::string screenshotFile;
  std::optional<long> screenshotFrame;
  bool benchRender = false;
  bool verbose = false;  // print what the player selects, and the services' debug log
  bool rewards = true;   // false: the rewarded videos have no video to offer
  std::optional<unsigned long long> bot;  // seed of the bot that plays the run
  bool fresh = false;                     // start the level anew even when a game of it is saved
  bool saveLevel = false;                 // keep and resume the running level in a headless run too
  int benchQuality = 2;                   // quality level 0..5 the render benchmark draws at
  bool help = false;
};

struct CommandLineError {
  std::string message;
};

std::variant<Options, CommandLineError> ParseCommandLine(int argc, const char* const* argv);
// The usage text, one option a line.
std::string UsageText();

}  // namespace mf
