#include "platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/Game.h"
#include "platform/UiElements.h"

namespace mf {

namespace {

constexpr std::pair<const char*, Key> kKeyNames[] = {
    {"back", Key::Back},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"fullscreen", Key::Fullscreen},
    {"screenshot", Key::Screenshot},
    {"inspector", Key::Inspector},
    {"space", Key::Space},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"help", Key::Help},
    {"tab", Key::NextThreat},
};

const char* KeyName(Key k) {
  for (auto& [name, key] : kKeyNames)
    if (key == k) return name;
  return "back";
}

// The stream's default format gives six significant digits, so the coordinate limit prints as
// 100000 rather than in exponent form.
std::string Number(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

InputEvent TouchEvent(InputEvent::Kind kind, Vec2 at, int finger) {
  InputEvent e;
  e.kind = kind;
  e.position = at;
  e.fingerId = finger;
  return e;
}

// The ranges of a script's numbers: far beyond any screen or session, short of what overflows or
// exhausts memory. A drag queues one move per frame, so it has the shortest limit.
constexpr float kMaxCoordinate = 100000;
constexpr float kMaxWheel = 1000;
constexpr long kMaxFrame = 1'000'000'000L;
constexpr long kMaxDragFrames = 10000;
constexpr int kMaxFinger = 1'000'000;

// Reads the rest of a line's words as numbers; false when any is missing, not a number or further
// than `limit` from 0.
bool ReadNumbers(std::istringstream& in, std::initializer_list<float*> out,
                 float limit = kMaxCoordinate) {
  // The comparison is written as a negated <= so that NaN, which fails every comparison, is
  // rejected too.
  for (float* v : out)
    if (!(in >> *v) || !(std::fabs(*v) <= limit)) return false;
  return true;
}

// A whole number in [min, max]; false when the word is not one or lies outside.
template <class T>
bool ParseCount(const std::string& word, T& out, T min, T max) {
  // from_chars stops at the first character that does not fit, so "12x" parses as 12 but leaves
  // end short of the word's end and is refused. Overflow shows up in ec.
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size() && out >= min && out <= max;
}

template <class T>
bool ReadCount(std::istringstream& in, T& out, T min, T max) {
  std::string word;
  return in >> word && ParseCount(word, out, min, max);
}

bool AtEnd(std::istringstream& in) {
  std::string extra;
  return !(in >> extra);
}

}  // namespace

// Finds where a tap on the named element would land, or says why it would not work. The checks run
// from missing to hidden, disabled and covered, so the message names the first obstacle.
std::variant<Vec2, std::string> ClickPoint(GameContext& game, const std::string& name) {
  Scene* scene = game.scene();
  SceneObject* element = scene ? scene->Find(name) : nullptr;
  if (!element) return "no element named " + name;
  if (!scene->ui().IsShown(*element)) return name + " is hidden";
  auto* button = element->Get<Button>();
  if (button && !button->interactable) return name + " is not interactable";
  Vec2 centre = scene->ui().ScreenRect(*element, game.device.screenSize).Centre();
  // Asks the interface which button a press at the centre would reach. Elements without a Button
  // skip this test and are tapped at their centre regardless.
  if (button && scene->ui().ButtonAt(centre, game.device.screenSize) != element)
    return name + " is covered by a dialog or another button";
  return centre;
}

std::optional<Key> KeyFromName(const std::string& name) {
  for (auto& [n, key] : kKeyNames)
    if (name == n) return key;
  return std::nullopt;
}

// The words and their order match what ParseLine reads, so a change to one needs the same change
// in the other.
std::string DescribeEvent(const InputEvent& e) {
  using K = InputEvent::Kind;
  std::string at = Number(e.position.x) + " " + Number(e.position.y);
  switch (e.kind) {
    case K::TouchDown:
      return "down " + at + " " + std::to_string(e.fingerId);
    case K::TouchMove:
      return "move " + at + " " + std::to_string(e.fingerId);
    case K::TouchUp:
      return "up " + at + " " + std::to_string(e.fingerId);
    case K::MouseDown:
      return "mousedown " + at;
    case K::MouseMove:
      return "mousemove " + at;
    case K::MouseUp:
      return "mouseup " + at;
    case K::Wheel:
      return "wheel " + Number(e.wheel);
    case K::KeyDown:
      return std::string("keydown ") + KeyName(e.key);
    case K::KeyUp:
      return std::string("keyup ") + KeyName(e.key);
  }
  return {};
}

std::optional<std::string> InputScript::ParseLine(const std::string& line, Action& out) {
  std::istringstream in(line);
  std::string at, verb;
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  if (!(in >> at) || at.rfind("at=", 0) != 0) return "expected at=FRAME first";
  try {
    size_t used = 0;
    // stol throws when there are no digits or the value overflows, hence the catch. It also
    // accepts trailing text, so used is compared with the length after "at=": for "at=12x" it is 2
    // against 3.
    out.frame = std::stol(at.substr(3), &used);
    if (used != at.size() - 3 || out.frame < 1 || out.frame > kMaxFrame)
      return "bad frame " + at + " (1 to " + std::to_string(kMaxFrame) + ")";
  } catch (...) {
    return "bad frame " + at;
  }
  if (!(in >> verb)) return "missing event after " + at;
  using K = InputEvent::Kind;
  // Shared by the six single-event verbs. Touch verbs take an optional finger ID that defaults to
  // 0; for mouse verbs an extra word is left unread and fails the AtEnd check below.
  auto raw = [&](K kind, bool touch) -> std::optional<std::string> {
    float x = 0, y = 0;
    if (!ReadNumbers(in, {&x, &y}))
      return verb + " needs X Y (each within " + Number(kMaxCoordinate) + ")";
    int finger = 0;
    std::string id;
    if (touch && in >> id && !ParseCount(id, finger, 0, kMaxFinger))
      return verb + " finger ID must be 0 to " + std::to_string(kMaxFinger);
    out.verb = Verb::Raw;
    out.raw = TouchEvent(kind, {x, y}, finger);
    return std::nullopt;
  };
  std::optional<std::string> error;
  if (verb == "tap") {
    out.verb = Verb::Tap;
    if (!ReadNumbers(in, {&out.from.x, &out.from.y}))
      return "tap needs X Y (each within " + Number(kMaxCoordinate) + ")";
  } else if (verb == "click" || verb == "hold") {
    out.verb = verb == "click" ? Verb::Click : Verb::Hold;
    if (!(in >> out.element)) return verb + " needs an element name";
    if (out.verb == Verb::Hold && !ReadCount(in, out.frames, 1L, kMaxFrame))
      return "hold needs NAME FRAMES (1 to " + std::to_string(kMaxFrame) + ")";
  } else if (verb == "drag") {
    out.verb = Verb::Drag;
    if (!ReadNumbers(in, {&out.from.x, &out.from.y, &out.to.x, &out.to.y}) ||
        !ReadCount(in, out.frames, 1L, kMaxDragFrames))
      return "drag needs X1 Y1 X2 Y2 FRAMES (points within " + Number(kMaxCoordinate) + ", 1 to " +
             std::to_string(kMaxDragFrames) + " frames)";
  } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
    std::string name;
    if (!(in >> name)) return verb + " needs a key name";
    auto key = KeyFromName(name);
    if (!key) return "unknown key " + name;
    out.verb = verb == "key" ? Verb::Tap : Verb::Raw;
    out.raw.kind = verb == "keyup" ? K::KeyUp : K::KeyDown;
    out.raw.key = *key;
    // Start tests this marker to tell a key tap from a screen tap, since both use Verb::Tap.
    if (verb == "key") out.element = "key";  // a tap of a key: down now, up next frame
  } else if (verb == "wheel") {
    out.verb = Verb::Raw;
    out.raw.kind = K::Wheel;
    if (!ReadNumbers(in, {&out.raw.wheel}, kMaxWheel))
      return "wheel needs D (within " + Number(kMaxWheel) + ")";
  } else if (verb == "down")
    error = raw(K::TouchDown, true);
  else if (verb == "move")
    error = raw(K::TouchMove, true);
  else if (verb == "up")
    error = raw(K::TouchUp, true);
  else if (verb == "mousedown")
    error = raw(K::MouseDown, false);
  else if (verb == "mousemove")
    error = raw(K::MouseMove, false);
  else if (verb == "mouseup")
    error = raw(K::MouseUp, false);
  else
    return "unknown event " + verb;
  if (error) return error;
  if (!AtEnd(in)) return "unexpected words after " + verb;
  return std::nullopt;
}

std::variant<InputScript, std::string> InputScript::Parse(const std::string& text) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  long events = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Action action;
    if (auto error = ParseLine(line, action))
      return "line " + std::to_string(number) + ": " + *error;
    events += EventCount(action);
    if (events > kMaxEvents)
      return "line " + std::to_string(number) + ": the script queues more than " +
             std::to_string(kMaxEvents) + " events in all";
    script.actions_.push_back(action);
  }
  std::stable_sort(script.actions_.begin(), script.actions_.end(),
                   [](const Action& a, const Action& b) { return a.frame < b.frame; });
  return script;
}

long InputScript::EventCount(const Action& action) {
  switch (action.verb) {
    case Verb::Raw:
      return 1;
    case Verb::Drag:
      return action.frames + 2;
    case Verb::Tap:
    case Verb::Click:
    case Verb::Hold:
      return 2;
  }
  return 1;
}

void InputScript::Later(Pending pending) {
  pending.made = made_++;
  pending_.push(pending);
}

std::optional<std::string> InputScript::Start(GameContext& game, const Action& action, long frame) {
  using K = InputEvent::Kind;
  Input& input = game.input;
  switch (action.verb) {
    case Verb::Raw:
      input.Queue(action.raw);
      return std::nullopt;
    case Verb::Tap: {
      if (action.element == "key") {
        input.Queue(action.raw);
        InputEvent up = action.raw;
        up.kind = K::KeyUp;
        Later({frame + 1, 0, up, {}, {}});
        return std::nullopt;
      }
      int finger = nextFinger_++;
      input.Queue(TouchEvent(K::TouchDown, action.from, finger));
      input.Queue(TouchEvent(K::TouchUp, action.from, finger));  // held for one frame, see Input
      return std::nullopt;
    }
    case Verb::Click:
    case Verb::Hold: {
      auto point = ClickPoint(game, action.element);
      if (auto* error = std::get_if<std::string>(&point)) return *error;
      Vec2 centre = std::get<Vec2>(point);
      int finger = nextFinger_++;
      input.Queue(TouchEvent(K::TouchDown, centre, finger));
      if (action.verb == Verb::Click)
        input.Queue(TouchEvent(K::TouchUp, centre, finger));
      else
        Later({frame + action.frames, 0, TouchEvent(K::TouchUp, centre, finger), {}, {}});
      return std::nullopt;
    }
    case Verb::Drag: {
      int finger = nextFinger_++;
      input.Queue(TouchEvent(K::TouchDown, action.from, finger));
      Later({frame + 1, 0, TouchEvent(K::TouchMove, action.from, finger), action.from, action.to, 1,
             action.frames});
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> InputScript::Feed(GameContext& game) {
  long frame = game.interfaceClock.frameCount + 1;
  // Continuations first (releases and moves of actions begun earlier), in the order they were made.
  lastFeedWork_ = 0;
  while (!pending_.empty()) {
    ++lastFeedWork_;
    if (pending_.top().frame > frame) break;
    Pending due = pending_.top();
    pending_.pop();
    Continue(game, due);
  }
  while (next_ < actions_.size() && actions_[next_].frame <= frame) {
    if (auto error = Start(game, actions_[next_], frame))
      return "at=" + std::to_string(actions_[next_].frame) + ": " + *error;
    ++next_;
  }
  return std::nullopt;
}

void InputScript::SkipBefore(long frame) {
  while (next_ < actions_.size() && actions_[next_].frame < frame) ++next_;
  while (!pending_.empty() && pending_.top().frame < frame) pending_.pop();
}

void InputScript::Continue(GameContext& game, Pending pending) {
  using K = InputEvent::Kind;
  if (pending.steps == 0) return game.input.Queue(pending.event);
  float t = float(pending.step) / float(pending.steps);
  pending.event.position = pending.from + (pending.to - pending.from) * t;
  game.input.Queue(pending.event);
  if (pending.step == pending.steps)
    return game.input.Queue(TouchEvent(K::TouchUp, pending.to, pending.event.fingerId));
  ++pending.step;
  ++pending.frame;
  pending_.push(pending);  // keeps its place among those made before and after it
}

// Writes the seed at the top as comment lines, which Parse skips, so a recording can be fed back
// unchanged.
bool InputRecorder::Open(const std::string& path, unsigned long long seed) {
  auto file = std::make_shared<std::ofstream>(path);
  if (!*file) return false;
  *file << "# murkfield input recording; replay with --seed " << seed << " --input " << path
        << "\n";
  *file << "# seed=" << seed << "\n";
  file->flush();
  out_ = file;
  return file->good();
}

// Needs a successful Open first, because the callback writes through the stream stored there. It
// takes the place of any earlier onQueued listener.
void InputRecorder::Attach(GameContext& game) {
  // The callback holds its own share of the stream, so the file stays open even if the recorder is
  // gone.
  auto out = out_;
  GameContext* context = &game;
  game.input.onQueued = [out, context](const InputEvent& e) {
    *out << "at=" << context->interfaceClock.frameCount + 1 << " " << DescribeEvent(e) << "\n";
    // Flushing after each event keeps the recording complete up to the last one if the game ends
    // abruptly.
    out->flush();
  };
}

}  // namespace mf
