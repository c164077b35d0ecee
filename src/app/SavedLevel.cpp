#include "app/SavedLevel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/FloatText.h"
#include "platform/Random.h"

namespace mf {

namespace {

// The frame counter's own limit (a long is 32 bits in the browser's build).
constexpr long kMaxFrame = std::numeric_limits<long>::max();
constexpr int kMaxFinger = 1'000'000;
constexpr float kMaxCoordinate = 1e6f;
constexpr float kMaxScreenSide = 100000;
constexpr int kLastEventKind = int(InputEvent::Kind::KeyUp);
constexpr int kLastKey = int(Key::Help);

// A text as one word: "=" and the text with every byte outside the printable ASCII range, and
// every "%", written as %XX.
std::string Word(const std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "=";
  for (unsigned char c : text) {
    if (c > ' ' && c < 0x7f && c != '%') {
      out += char(c);
      continue;
    }
    out += '%';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::optional<std::string> Unword(const std::string& word) {
  if (word.empty() || word[0] != '=') return std::nullopt;
  std::string out;
  for (size_t i = 1; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    unsigned value = 0;
    if (i + 2 >= word.size()) return std::nullopt;
    auto [end, ec] = std::from_chars(word.data() + i + 1, word.data() + i + 3, value, 16);
    if (ec != std::errc() || end != word.data() + i + 3) return std::nullopt;
    out += char(value);
    i += 2;
  }
  return out;
}

// The words of one line, read one at a time with their checks; any failed read makes the line bad.
class Words {
 public:
  explicit Words(const std::string& line) {
    std::istringstream in(line);
    for (std::string w; in >> w;) words_.push_back(w);
  }
  bool ok() const { return ok_; }
  bool AtEnd() const { return next_ == words_.size(); }
  std::string Next() {
    if (next_ >= words_.size()) {
      ok_ = false;
      return {};
    }
    return words_[next_++];
  }
  template <class T>
  T Whole(T min, T max) {
    std::string w = Next();
    T v{};
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size() || v < min || v > max) ok_ = false;
    return v;
  }
  float Float(float limit) {
    std::string w = Next();
    std::optional<float> v = FloatText::ParseHex(w);
    if (!v || !(std::fabs(*v) <= limit)) ok_ = false;
    return v.value_or(0.0f);
  }
  std::string Text() {
    auto text = Unword(Next());
    if (!text) ok_ = false;
    return text.value_or(std::string());
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
  bool ok_ = true;
};

std::string ClockLine(const char* name, const Clock& c) {
  return std::string(name) + " " + FloatText::Hex(c.now) + " " + FloatText::Hex(c.deltaTime) + " " +
         std::to_string(c.frameCount) + "\n";
}

Clock ReadClock(Words& w) {
  Clock c;
  c.now = w.Float(1e12f);
  c.deltaTime = w.Float(1e6f);
  c.frameCount = w.Whole<long>(0, kMaxFrame);
  return c;
}

std::string PrefLine(const PreferenceEntry& entry) {
  std::string line = "pref ";
  if (auto* i = std::get_if<std::int32_t>(&entry.value))
    line += "i " + Word(entry.key) + " " + std::to_string(*i);
  else if (auto* f = std::get_if<float>(&entry.value))
    line +=
        "f " + Word(entry.key) + " " + (std::isnan(*f) ? std::string("nan") : FloatText::Hex(*f));
  else
    line += "s " + Word(entry.key) + " " + Word(std::get<std::string>(entry.value));
  return line + "\n";
}

std::optional<PreferenceEntry> ReadPref(Words& w) {
  std::string type = w.Next();
  PreferenceEntry entry;
  entry.key = w.Text();
  if (type == "i")
    entry.value = w.Whole<std::int32_t>(INT32_MIN, INT32_MAX);
  else if (type == "f") {
    std::optional<float> v = FloatText::ParseHex(w.Next());
    if (!v) return std::nullopt;
    entry.value = *v;
  } else if (type == "s")
    entry.value = w.Text();
  else
    return std::nullopt;
  return entry;
}

bool IsRandomState(const std::string& state) {
  Random probe;
  return probe.SetState(state);
}

// The body lines of frames after `afterFrame` up to `upto`, in frame order.
template <class Item, class Write>
void WriteItems(std::string& out, const std::vector<Item>& items, long afterFrame, long upto,
                Write write) {
  for (const Item& item : items)
    if (item.frame > afterFrame && item.frame <= upto) out += write(item);
}

}  // namespace

std::string SavedLevel::StartText() const {
  std::string out = std::string(kMagic) + " " + std::to_string(kFormatVersion) + "\n";
  out += "game " + Word(gameVersion) + "\n";
  out += "level " + std::to_string(levelIndex) + "\n";
  out += ClockLine("clock", clock);
  out += ClockLine("interface", interfaceClock);
  out += "random " + Word(random) + "\nlooks " + Word(looks) + "\nbot " + Word(bot) + "\n";
  for (const PreferenceEntry& entry : prefs) out += PrefLine(entry);
  out += "start\n";
  return out;
}

std::string SavedLevel::FramesText(long afterFrame, long upto) const {
  // Deltas, sizes and events each in frame order; the reader merges them by frame, and within a
  // frame only the events' order matters.
  std::string out;
  WriteItems(out, deltas, afterFrame, upto, [](const Delta& d) {
    return "dt " + std::to_string(d.frame) + " " + FloatText::Hex(d.dt) + "\n";
  });
  WriteItems(out, screens, afterFrame, upto, [](const ScreenSize& s) {
    return "screen " + std::to_string(s.frame) + " " + FloatText::Hex(s.size.x) + " " +
           FloatText::Hex(s.size.y) + "\n";
  });
  WriteItems(out, visibility, afterFrame, upto, [](const Visibility& v) {
    return "hidden " + std::to_string(v.frame) + " " + (v.hidden ? "1" : "0") + "\n";
  });
  WriteItems(out, events, afterFrame, upto, [](const Event& e) {
    const InputEvent& ev = e.event;
    return "ev " + std::to_string(e.frame) + " " + char(e.source) + " " +
           std::to_string(int(ev.kind)) + " " + std::to_string(ev.fingerId) + " " +
           FloatText::Hex(ev.position.x) + " " + FloatText::Hex(ev.position.y) + " " +
           FloatText::Hex(ev.wheel) + " " + std::to_string(int(ev.key)) + "\n";
  });
  out += "upto " + std::to_string(upto) + "\n";
  return out;
}

std::variant<SavedLevel, std::string> SavedLevel::Read(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return std::string("empty");
  {
    Words w(line);
    if (w.Next() != kMagic) return std::string("not a saved level");
    std::string version = w.Next();
    if (version != std::to_string(kFormatVersion))
      return "written by another version of the game (format " + version.substr(0, 12) + ")";
  }
  SavedLevel level;
  bool started = false, sawRandom = false, sawLooks = false, sawClocks = false;
  // What follows the last "upto" belongs to no whole save and is left out.
  SavedLevel pending;
  long lastFrame = 0;
  for (int number = 2; std::getline(in, line); ++number) {
    auto bad = [&](const std::string& why) {
      return "line " + std::to_string(number) + ": " + why;
    };
    Words w(line);
    std::string verb = w.Next();
    if (!started) {
      if (verb == "game")
        level.gameVersion = w.Text();
      else if (verb == "level")
        level.levelIndex = w.Whole<int>(0, 1'000'000);
      else if (verb == "clock")
        level.clock = ReadClock(w), sawClocks = true;
      else if (verb == "interface") {
        level.interfaceClock = ReadClock(w);
        lastFrame = level.interfaceClock.frameCount;
      } else if (verb == "random")
        level.random = w.Text(), sawRandom = IsRandomState(level.random);
      else if (verb == "looks")
        level.looks = w.Text(), sawLooks = IsRandomState(level.looks);
      else if (verb == "bot")
        level.bot = w.Text();
      else if (verb == "pref") {
        auto entry = ReadPref(w);
        if (!entry) return bad("bad preference");
        level.prefs.push_back(std::move(*entry));
      } else if (verb == "start") {
        if (!sawRandom || !sawLooks || !sawClocks) return bad("the start is incomplete");
        started = true;
        level.savedFrame = lastFrame;
      } else
        return bad("unknown line " + verb.substr(0, 20));
      if (!w.ok() || !w.AtEnd()) return bad("bad " + verb.substr(0, 20));
      continue;
    }
    long frame = w.Whole<long>(verb == "upto" ? lastFrame : lastFrame + 1, kMaxFrame);
    if (verb == "dt") {
      float dt = w.Float(1);
      if (!(dt > 0)) return bad("bad delta");
      pending.deltas.push_back({frame, dt});
    } else if (verb == "screen") {
      Vec2 size{w.Float(kMaxScreenSide), w.Float(kMaxScreenSide)};
      if (!(size.x >= 1 && size.y >= 1)) return bad("bad screen size");
      pending.screens.push_back({frame, size});
    } else if (verb == "hidden") {
      pending.visibility.push_back({frame, w.Whole<int>(0, 1) == 1});
    } else if (verb == "ev") {
      Event e;
      e.frame = frame;
      std::string source = w.Next();
      if (source != "w" && source != "s" && source != "b") return bad("bad source");
      e.source = Source(source[0]);
      e.event.kind = InputEvent::Kind(w.Whole<int>(0, kLastEventKind));
      e.event.fingerId = w.Whole<int>(0, kMaxFinger);
      e.event.position = {w.Float(kMaxCoordinate), w.Float(kMaxCoordinate)};
      e.event.wheel = w.Float(kMaxCoordinate);
      e.event.key = Key(w.Whole<int>(0, kLastKey));
      pending.events.push_back(e);
    } else if (verb == "upto") {
      if (!w.ok() || !w.AtEnd()) return bad("bad upto");
      for (auto& d : pending.deltas)
        if (d.frame > frame) return bad("a delta after its part");
      for (auto& s : pending.screens)
        if (s.frame > frame) return bad("a screen size after its part");
      for (auto& e : pending.events)
        if (e.frame > frame) return bad("an event after its part");
      for (auto& v : pending.visibility)
        if (v.frame > frame) return bad("a visibility change after its part");
      level.deltas.insert(level.deltas.end(), pending.deltas.begin(), pending.deltas.end());
      level.screens.insert(level.screens.end(), pending.screens.begin(), pending.screens.end());
      level.events.insert(level.events.end(), pending.events.begin(), pending.events.end());
      level.visibility.insert(level.visibility.end(), pending.visibility.begin(),
                              pending.visibility.end());
      pending = SavedLevel();
      level.savedFrame = lastFrame = frame;
      continue;
    } else
      return bad("unknown line " + verb.substr(0, 20));
    if (!w.ok() || !w.AtEnd()) return bad("bad " + verb.substr(0, 20));
  }
  if (!started) return std::string("the start is missing");
  bool playedFrames = level.savedFrame > level.interfaceClock.frameCount;
  if (playedFrames &&
      (level.deltas.empty() || level.deltas.front().frame != level.interfaceClock.frameCount + 1))
    return std::string("the first frame has no delta");
  return level;
}

}  // namespace mf
