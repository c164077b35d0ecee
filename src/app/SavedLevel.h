#pragma once
// The running level as it is saved: what the city read when its scene was built (every key of the
// store, both clocks, both random sources, the screen size, the bot's state) and every shown
// frame's delta and input since, up to the last frame a save covered. The game is exact: the same
// start and the same input give the same game, so playing these frames again on a fresh scene
// brings the level back to the very state it was saved in, whatever it holds (units, timers,
// hordes on their roads, towers mid-shot, an open panel, the tutorial's step, the camera).
//
// The text is made of parts that saves add one after another: the first part holds the start and
// the frames played so far, each later part the frames since; each part ends with a line
// "upto FRAME" naming the last frame it covers. Floats are written in hexadecimal so that they
// read back bit for bit. Reading checks every line and every number and answers why a text is not
// a saved level rather than trusting it.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Preferences.h"

namespace mf {

struct SavedLevel {
  static constexpr int kFormatVersion = 1;
  static constexpr const char* kMagic = "murkfield-saved-level";

  // Who queued an input event: the window (or page), the input script, or the bot. On resume the
  // script and the bot of the run make their own events again; the others are played back.
  enum class Source : char { Window = 'w', Script = 's', Bot = 'b' };
  struct Event {
    long frame = 0;  // the shown frame it was queued for (interfaceClock.frameCount + 1)
    Source source = Source::Window;
    InputEvent event;
  };
  struct Delta {
    long frame = 0;  // the first shown frame run with this delta
    float dt = 0;
  };
  struct ScreenSize {
    long frame = 0;  // the first shown frame seen at this size
    Vec2 size;
  };

  struct Visibility {
    long frame = 0;  // the window or page was hidden or shown before this shown frame
    bool hidden = false;
  };

  // The game that played it: its frames make the same level only on the same rules.
  std::string gameVersion;
  int levelIndex = 0;  // the campaign level played (vir_currentMission, 0-based)
  Clock clock, interfaceClock;
  std::string random, looks;  // the random sources' states
  std::string bot;            // the bot's state, empty when no bot played
  std::vector<PreferenceEntry> prefs;
  std::vector<Delta> deltas;
  std::vector<ScreenSize> screens;
  std::vector<Event> events;
  std::vector<Visibility> visibility;
  long savedFrame = 0;  // the last shown frame the save covers

  // The first part: the start, then the frames up to `upto`.
  std::string StartText() const;
  // The frames after `afterFrame` up to `upto`, with their "upto" line.
  std::string FramesText(long afterFrame, long upto) const;

  // The saved level of a text, or why it is not one ("written by another version (3)", "line 7:
  // bad number"). Frames after the last "upto" line are left out.
  static std::variant<SavedLevel, std::string> Read(const std::string& text);
};

}  // namespace mf
