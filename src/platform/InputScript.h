#pragma once
// Scripted input for tests, bots, bug reports and replays: events at frame numbers, read from a
// text file with one event a line:
//   at=120 tap 640 360            a touch down and up at window pixels (top-left origin)
//   at=130 click NAME             a tap at the centre of the named UI element
//   at=140 hold NAME 30           press the element's centre, release 30 frames later
//   at=150 drag X1 Y1 X2 Y2 10    a touch moved from one point to another over 10 frames
//   at=160 key back               a key press (back, left, right, up, down, ...)
// Blank lines and lines starting with # are ignored. The recorder writes the same form.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mf {

class GameContext;

struct ScriptEvent {
  long frame = 0;
  std::string line;  // the event as written after "at=N "
};

class InputScript {
 public:
  // The parsed script, or an error naming the bad line ("line 3: ...").
  static std::variant<InputScript, std::string> Parse(const std::string& text);
  // Queues the input of every event due at the game's coming frame (clock.frameCount + 1).
  // Returns an error when an event cannot be carried out (a click on a missing, hidden or
  // non-interactable element), naming the element.
  std::optional<std::string> Feed(GameContext& game);
  bool Done() const;

 private:
  std::vector<ScriptEvent> events_;
};

}  // namespace mf
