#pragma once
// Scripted input for tests, bots, bug reports and replays: events at frame numbers, one a line.
//   at=120 tap 640 360            a touch down and up at window pixels (top-left origin)
//   at=130 click NAME             a tap at the centre of the named UI element
//   at=140 hold NAME 30           press the element's centre, release 30 frames later
//   at=150 drag X1 Y1 X2 Y2 10    a touch moved from one point to another over 10 frames
//   at=160 key back               a key pressed and released (back, left, right, up, down, ...)
// The recorder writes the raw events it saw, which replay exactly:
//   down X Y [ID], move X Y [ID], up X Y [ID]       touches (finger ID, default 0)
//   mousedown X Y, mousemove X Y, mouseup X Y, wheel D, keydown NAME, keyup NAME
// Blank lines and lines starting with # are ignored. "at=N" is the frame
// (interfaceClock.frameCount) the event belongs to; events are queued just before that frame runs.
// A whole script queues at most kMaxEvents events (a drag one per frame); a longer one is refused.
// Each frame costs the events due at it: an action in progress waits in a queue ordered by its
// next frame, and a drag makes its next move only when that frame comes.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <queue>
#include <string>
#include <variant>
#include <vector>

#include "platform/Input.h"

namespace mf {

class GameContext;

class InputScript {
 public:
  // The parsed script, or an error naming the bad line ("line 3: ...").
  static std::variant<InputScript, std::string> Parse(const std::string& text);
  // Queues the input of every event due at the coming frame (interfaceClock.frameCount + 1).
  // Returns an error when an event cannot be carried out: a click or hold on an element that is
  // missing, hidden or not interactable, naming the element.
  std::optional<std::string> Feed(GameContext& game);
  bool Done() const { return next_ >= actions_.size() && pending_.empty(); }
  // Leaves out every event before `frame` (a saved level resumed at that frame, whose earlier
  // frames were played before it began).
  void SkipBefore(long frame);
  // How many waiting continuations the last Feed() looked at: the events it queued for actions
  // begun earlier, and one more to see that the next one is not due yet.
  size_t lastFeedWork() const { return lastFeedWork_; }

  static constexpr long kMaxEvents = 1'000'000;

 private:
  enum class Verb { Tap, Click, Hold, Drag, Raw };
  struct Action {
    long frame = 0;
    Verb verb = Verb::Raw;
    std::string element;
    Vec2 from, to;
    long frames = 0;
    InputEvent raw;
  };
  // The rest of an action begun earlier: one event (a release) due at `frame`, or the moves of a
  // drag, made one a frame from `frame` on. Continuations due at the same frame are queued in the
  // order they were made.
  struct Pending {
    long frame;
    std::uint64_t made;
    InputEvent event;
    Vec2 from, to;  // a drag's start and end
    long step = 0;  // the drag's move due at `frame`, 1..steps; 0 for a single event
    long steps = 0;
  };
  struct DueLater {
    bool operator()(const Pending& a, const Pending& b) const {
      return a.frame != b.frame ? a.frame > b.frame : a.made > b.made;
    }
  };
  static std::optional<std::string> ParseLine(const std::string& line, Action& out);
  // How many events the action queues in all.
  static long EventCount(const Action& action);
  std::optional<std::string> Start(GameContext& game, const Action& action, long frame);
  void Later(Pending pending);
  // Queues a due continuation's event(s); a drag that has moves left waits for its next frame.
  void Continue(GameContext& game, Pending pending);

  std::vector<Action> actions_;  // sorted by frame, stable
  size_t next_ = 0;
  std::priority_queue<Pending, std::vector<Pending>, DueLater> pending_;
  std::uint64_t made_ = 0;
  size_t lastFeedWork_ = 0;
  int nextFinger_ = 100;  // scripted touches get their own finger ids
};

// Writes every input event queued into a game's input, in the raw form above, with the seed first.
class InputRecorder {
 public:
  // Starts recording into `path`; false when the file cannot be written.
  bool Open(const std::string& path, unsigned long long seed);
  void Attach(GameContext& game);
  // False once a write into the file has failed (a full disk).
  bool Good() const { return out_ && out_->good(); }

 private:
  std::shared_ptr<std::ostream> out_;
};

// The raw line of an event ("down 640 360 0", "keydown back"), without the "at=N" prefix.
std::string DescribeEvent(const InputEvent& e);
// Where a click on the named element lands: the screen centre of a shown element that is not a
// greyed-out button, or why it cannot be clicked ("X is hidden").
std::variant<Vec2, std::string> ClickPoint(GameContext& game, const std::string& name);
// The key of a name ("back", "left", ...), or nullopt.
std::optional<Key> KeyFromName(const std::string& name);

}  // namespace mf
