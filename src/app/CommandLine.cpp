#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

namespace mf {

namespace {

// Succeeds only when the whole text is a number: "12x" fails, although `out` may already hold 12
// by then. Callers therefore parse into a local and store it after their own checks.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // std::stod throws when it finds no number or one out of range; both become a plain false
    // here, so no exception leaves the parser.
    try {
      size_t used = 0;
      out = T(std::stod(std::string(text), &used));
      return used == text.size();
    } catch (...) {
      return false;
    }
  } else {
    // from_chars takes no leading space or plus sign, and no minus for an unsigned type, so "-1"
    // is refused as a seed instead of wrapping to a huge value.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

// An empty `argument` is what tells the parser not to take the next word; `apply` then receives an
// empty value. The views own no text, so they must point at strings that outlive the table, as the
// literals in Specs() do.
struct OptionSpec {
  std::string_view name;
  std::string_view argument;  // empty for a flag
  std::string_view help;
  // Stores the argument; false when it is not valid.
  std::function<bool(Options&, std::string_view)> apply;
};

// Every number of the command line has a range; a value outside it is a usage error.
template <class T>
std::function<bool(Options&, std::string_view)> Number(std::optional<T> Options::*field, T min,
                                                       T max) {
  // Field and bounds are captured by value because the function lives on in the table after this
  // call returns.
  return [field, min, max](Options& o, std::string_view v) {
    T n{};
    // Written as a negated "inside the range" so that NaN, which std::stod accepts and which fails
    // every comparison, is refused too.
    if (!ParseNumber(v, n) || !(n >= min && n <= max)) return false;
    o.*field = n;
    return true;
  };
}

// A run long enough for any test or soak: about a year of frames at 30 per second.
constexpr long kMaxFrames = 1'000'000'000L;

// A whole number from `min` to `max`, into an int or an optional int.
template <class Field>
std::function<bool(Options&, std::string_view)> IntIn(Field Options::*field, int min, int max) {
  return [field, min, max](Options& o, std::string_view v) {
    int n = 0;
    // The field is left alone on failure, so a plain int such as benchQuality keeps its default.
    if (!ParseNumber(v, n) || n < min || n > max) return false;
    o.*field = n;
    return true;
  };
}

std::function<bool(Options&, std::string_view)> Text(std::string Options::*field) {
  return [field](Options& o, std::string_view v) {
    // An empty string in Options means the option was not given, so an empty argument is refused
    // here rather than passing for an absent one.
    if (v.empty()) return false;
    o.*field = std::string(v);
    return true;
  };
}

std::function<bool(Options&, std::string_view)> Flag(bool Options::*field) {
  // The value is ignored: a flag can be turned on but not off again, and repeating it changes
  // nothing.
  return [field](Options& o, std::string_view) {
    o.*field = true;
    return true;
  };
}

bool ParseWindowSize(Options& o, std::string_view v) {
  auto x = v.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  // "1280x720" splits at index 4 into "1280" and "720". Only the first x splits, so in
  // "1280x720x2" the second part is "720x2", which ParseNumber refuses.
  if (!ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h)) return false;
  // Both sizes are checked before either is stored, so a refused value never leaves a width
  // without its height.
  if (w < 320 || h < 240 || w > 16384 || h > 16384) return false;
  o.windowWidth = w;
  o.windowHeight = h;
  return true;
}

const std::vector<OptionSpec>& Specs() {
  static const std::vector<OptionSpec> specs = {
      {"--headless", "", "run without a window", Flag(&Options::headless)},
      {"--frames", "N", "stop after N frames", Number(&Options::frames, 0L, kMaxFrames)},
      {"--seed", "S", "seed of the game's random draws", Number(&Options::seed, 0ULL, ~0ULL)},
      {"--dt", "SECONDS", "fixed frame delta (headless default 1/30)",
       [](Options& o, std::string_view v) {
         float dt = 0;
         if (!ParseNumber(v, dt) || !(dt > 0) || dt > 1) return false;
         o.dt = dt;
         return true;
       }},
      {"--input", "FILE", "feed scripted input events from FILE", Text(&Options::inputFile)},
      {"--record", "FILE", "record the seed and every input event into FILE",
       Text(&Options::recordFile)},
      {"--press-log", "FILE",
       "write every press the interface takes and every handler it runs into FILE",
       Text(&Options::pressLogFile)},
      {"--dump-ui", "", "print every shown UI element when the run ends", Flag(&Options::dumpUi)},
      {"--dump-city", "", "print every building's units and defences when the run ends",
       Flag(&Options::dumpCity)},
      {"--window", "WxH", "window size in pixels (default 1280x720)", ParseWindowSize},
      {"--fullscreen", "", "start full screen", Flag(&Options::fullscreen)},
      {"--phone", "", "lay the interface out as on a phone (the browser build tells by itself)",
       Flag(&Options::phone)},
      {"--data-dir", "DIR", "folder for saved progress and settings", Text(&Options::dataDir)},
      {"--assets", "DIR", "folder of the scene data", Text(&Options::assetsDir)},
      {"--prefs", "", "list the saved keys and exit", Flag(&Options::listPrefs)},
      {"--reset-progress", "", "erase all saved progress and settings (asks first)",
       Flag(&Options::resetProgress)},
      {"--yes", "", "answer yes to --reset-progress", Flag(&Options::yes)},
      {"--scene", "menu|city", "scene to start in",
       [](Options& o, std::string_view v) {
         if (v != "menu" && v != "city") return false;
         o.scene = std::string(v);
         return true;
       }},
      {"--level", "L", "campaign level 1..100 for --scene city", IntIn(&Options::level, 1, 100)},
      {"--fresh", "", "start the --level anew, leaving a saved game of it", Flag(&Options::fresh)},
      {"--save-level", "",
       "keep and resume the running level in a headless, bounded or scripted run too",
       Flag(&Options::saveLevel)},
      {"--report", "SECONDS", "print a state line every SECONDS of game time (0.01 to 86400)",
       Number(&Options::reportEvery, 0.01f, 86400.0f)},
      {"--speed", "N", "city game speed 1..3 (game steps per shown frame), kept in the store",
       IntIn(&Options::speed, 1, 3)},
      {"--screenshot", "FILE", "save a PNG of frame --at-frame and exit",
       Text(&Options::screenshotFile)},
      {"--at-frame", "N", "frame for --screenshot",
       Number(&Options::screenshotFrame, 1L, kMaxFrames)},
      {"--bench-render", "", "measure render frame times and exit", Flag(&Options::benchRender)},
      {"--quality", "N", "quality level 0..5 for --bench-render (default 2)",
       IntIn(&Options::benchQuality, 0, 5)},
      {"--verbose", "", "print each building or lot selected in the window",
       Flag(&Options::verbose)},
      {"--rewards", "on|off", "offer rewarded videos (the reward clip) or none",
       [](Options& o, std::string_view v) {
         if (v != "on" && v != "off") return false;
         o.rewards = v == "on";
         return true;
       }},
      {"--bot", "SEED", "let the bot play, with its own seed (reports every 10 s unless --report)",
       Number(&Options::bot, 0ULL, ~0ULL)},
      {"--help", "", "show this help", Flag(&Options::help)},
  };
  return specs;
}

}  // namespace

std::string UsageText() {
  std::ostringstream out;
  out << "usage: murkfield [options]\n";
  for (const auto& s : Specs()) {
    std::string left =
        std::string(s.name) + (s.argument.empty() ? "" : " " + std::string(s.argument));
    // Pads the left column to 26 characters: "--frames N" is 10 long and gets 16 spaces. The size
    // test also keeps the unsigned subtraction from wrapping, and a longer entry still gets one
    // space.
    out << "  " << left << std::string(left.size() < 26 ? 26 - left.size() : 1, ' ') << s.help
        << "\n";
  }
  return out.str();
}

std::variant<Options, CommandLineError> ParseCommandLine(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    const OptionSpec* option = nullptr;
    for (const auto& s : Specs())
      if (s.name == arg) option = &s;
    if (!option) return CommandLineError{"unknown option " + std::string(arg)};
    std::string_view value;
    if (!option->argument.empty()) {
      if (i + 1 >= argc)
        return CommandLineError{std::string(arg) + " needs " + std::string(option->argument)};
      value = argv[++i];
    }
    if (!option->apply(options, value))
      return CommandLineError{"bad value for " + std::string(arg) + ": " + std::string(value)};
  }
  if (options.screenshotFile.empty() != !options.screenshotFrame.has_value())
    return CommandLineError{"--screenshot and --at-frame go together"};
  // A headless run draws nothing, so there is no picture to save.
  if (options.headless && options.screenshotFrame)
    return CommandLineError{"--screenshot and --at-frame need a window; --headless draws nothing"};
  if (options.level && options.scene != "city")
    return CommandLineError{"--level needs --scene city"};
  return options;
}

}  // namespace mf
