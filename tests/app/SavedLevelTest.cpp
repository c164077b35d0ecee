// The saved level's text: what is written reads back bit for bit, only whole parts count, and a
// damaged, foreign or random text gives a reason instead of a level (never a crash).

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "app/SavedLevel.h"
#include "platform/Random.h"

namespace mf {
namespace {

SavedLevel Sample() {
  SavedLevel s;
  s.gameVersion = "1.2.3 build";
  s.levelIndex = 41;
  s.clock = {12.345678f, 1.0f / 30, 321};
  s.interfaceClock = {13.5f, 1.0f / 30, 400};
  Random random(99);
  random.Value();
  s.random = random.State();
  s.looks = Random(3).State();
  s.bot = "bot state with spaces\nand a line";
  s.prefs = {{"vir_gold", 3000.125f},
             {"vir_nan", std::nanf("")},
             {"vir_lvl", std::int32_t(-7)},
             {"vir_name", std::string("Zoë 100% \"quoted\" =x\t\n")},
             {"key with space", std::string()}};
  s.deltas = {{401, 1.0f / 30}, {450, 0.0171234f}};
  s.screens = {{401, {1280, 720}}, {460, {719.5f, 1280}}};
  s.visibility = {{470, true}, {480, false}};
  InputEvent down;
  down.kind = InputEvent::Kind::TouchDown;
  down.position = {640.33f, 359.9f};
  down.fingerId = 12;
  InputEvent key;
  key.kind = InputEvent::Kind::KeyDown;
  key.key = Key::Space;
  InputEvent wheel;
  wheel.kind = InputEvent::Kind::Wheel;
  wheel.wheel = -1.5f;
  s.events = {{401, SavedLevel::Source::Window, down},
              {401, SavedLevel::Source::Script, key},
              {455, SavedLevel::Source::Bot, wheel}};
  s.savedFrame = 500;
  return s;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSame(const SavedLevel& a, const SavedLevel& b) {
  EXPECT_EQ(a.gameVersion, b.gameVersion);
  EXPECT_EQ(a.levelIndex, b.levelIndex);
  EXPECT_TRUE(SameBits(a.clock.now, b.clock.now));
  EXPECT_EQ(a.interfaceClock.frameCount, b.interfaceClock.frameCount);
  EXPECT_EQ(a.random, b.random);
  EXPECT_EQ(a.looks, b.looks);
  EXPECT_EQ(a.bot, b.bot);
  ASSERT_EQ(a.prefs.size(), b.prefs.size());
  for (size_t i = 0; i < a.prefs.size(); ++i) {
    EXPECT_EQ(a.prefs[i].key, b.prefs[i].key);
    ASSERT_EQ(a.prefs[i].value.index(), b.prefs[i].value.index()) << a.prefs[i].key;
    if (auto* f = std::get_if<float>(&a.prefs[i].value))
      EXPECT_TRUE(SameBits(*f, std::get<float>(b.prefs[i].value)) ||
                  (std::isnan(*f) && std::isnan(std::get<float>(b.prefs[i].value))));
    else
      EXPECT_EQ(a.prefs[i].value, b.prefs[i].value) << a.prefs[i].key;
  }
  ASSERT_EQ(a.deltas.size(), b.deltas.size());
  for (size_t i = 0; i < a.deltas.size(); ++i) {
    EXPECT_EQ(a.deltas[i].frame, b.deltas[i].frame);
    EXPECT_TRUE(SameBits(a.deltas[i].dt, b.deltas[i].dt));
  }
  ASSERT_EQ(a.screens.size(), b.screens.size());
  for (size_t i = 0; i < a.screens.size(); ++i)
    EXPECT_TRUE(SameBits(a.screens[i].size.x, b.screens[i].size.x));
  ASSERT_EQ(a.visibility.size(), b.visibility.size());
  for (size_t i = 0; i < a.visibility.size(); ++i)
    EXPECT_EQ(a.visibility[i].hidden, b.visibility[i].hidden);
  ASSERT_EQ(a.events.size(), b.events.size());
  for (size_t i = 0; i < a.events.size(); ++i) {
    const auto &x = a.events[i], &y = b.events[i];
    EXPECT_EQ(x.frame, y.frame);
    EXPECT_EQ(x.source, y.source);
    EXPECT_EQ(x.event.kind, y.event.kind);
    EXPECT_EQ(x.event.fingerId, y.event.fingerId);
    EXPECT_EQ(x.event.key, y.event.key);
    EXPECT_TRUE(SameBits(x.event.position.x, y.event.position.x));
    EXPECT_TRUE(SameBits(x.event.position.y, y.event.position.y));
    EXPECT_TRUE(SameBits(x.event.wheel, y.event.wheel));
  }
  EXPECT_EQ(a.savedFrame, b.savedFrame);
}

std::string TwoParts(const SavedLevel& s) {
  return s.StartText() + s.FramesText(s.interfaceClock.frameCount, 452) +
         s.FramesText(452, s.savedFrame);
}

TEST(SavedLevel, ReadsBackBitForBitOverTwoParts) {
  SavedLevel s = Sample();
  auto read = SavedLevel::Read(TwoParts(s));
  ASSERT_TRUE(std::holds_alternative<SavedLevel>(read)) << std::get<std::string>(read);
  ExpectSame(s, std::get<SavedLevel>(read));
  // The random source set from the read state draws on as the one it was taken from.
  Random original(99), restored;
  original.Value();
  ASSERT_TRUE(restored.SetState(std::get<SavedLevel>(read).random));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(original.Range(0, 1000), restored.Range(0, 1000));
}

TEST(SavedLevel, LeavesOutWhatFollowsTheLastWholePart) {
  SavedLevel s = Sample();
  std::string text = s.StartText() + s.FramesText(s.interfaceClock.frameCount, 452) +
                     "ev 460 w 0 0 0p+0 0p+0 0p+0 0\n";
  auto read = SavedLevel::Read(text);
  ASSERT_TRUE(std::holds_alternative<SavedLevel>(read)) << std::get<std::string>(read);
  const SavedLevel& level = std::get<SavedLevel>(read);
  EXPECT_EQ(level.savedFrame, 452);
  EXPECT_EQ(level.events.size(), 2u);
  EXPECT_EQ(level.deltas.size(), 2u);
}

TEST(SavedLevel, AStartWithoutFramesIsALevelSavedAtItsFirstFrame) {
  SavedLevel s = Sample();
  std::string text = s.StartText() + s.FramesText(400, 400);
  auto read = SavedLevel::Read(text);
  ASSERT_TRUE(std::holds_alternative<SavedLevel>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<SavedLevel>(read).savedFrame, 400);
}

TEST(SavedLevel, DamagedOrForeignTextsGiveAReason) {
  std::string good = TwoParts(Sample());
  // The text with the first line that begins with `start` written as `line`.
  auto lineSwapped = [&](const std::string& start, const std::string& line) {
    std::string text = good;
    size_t at = text.find("\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    if (at == std::string::npos) return text;
    size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, line);
  };
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another program's text", "hello world\n"},
      {"another version", replaced("murkfield-saved-level 1", "murkfield-saved-level 2")},
      {"no start line", replaced("start\n", "")},
      {"cut inside the start", good.substr(0, good.find("pref"))},
      {"a bad random state", replaced("random =", "random =1%202")},
      {"a bad escape", replaced("vir_name", "vir_%Zname")},
      {"a cut escape", replaced("vir_name", "vir_name%4")},
      {"a frame before the start", replaced("dt 401", "dt 12")},
      {"a frame going back", replaced("upto 500", "upto 440")},
      {"an event after its part", replaced("upto 452", "upto 402")},
      {"an unknown event kind", replaced("ev 455 b 6", "ev 455 b 9")},
      {"an unknown source", replaced("ev 455 b", "ev 455 x")},
      {"a huge coordinate", lineSwapped("ev 401 w", "ev 401 w 0 12 1p+90 0p+0 0p+0 0")},
      {"a not-a-number coordinate", lineSwapped("ev 401 w", "ev 401 w 0 12 nan 0p+0 0p+0 0")},
      {"a zero delta", lineSwapped("dt 401", "dt 401 0p+0")},
      {"a negative delta", lineSwapped("dt 401", "dt 401 -1p-5")},
      {"a screen of no size", lineSwapped("screen 401", "screen 401 0p+0 1p+9")},
      {"an unknown key", lineSwapped("ev 401 s", "ev 401 s 7 0 0p+0 0p+0 0p+0 99")},
      {"no delta for the first frame", replaced("dt 401", "dt 402")},
      {"words after a line", replaced("upto 500", "upto 500 500")},
      {"an unknown line", replaced("start\n", "start\nsomething 401\n")},
  };
  // The swapped lines are well formed but for the one value they test.
  EXPECT_TRUE(std::holds_alternative<SavedLevel>(
      SavedLevel::Read(lineSwapped("ev 401 w", "ev 401 w 0 12 1p+9 0p+0 0p+0 0"))));
  for (const auto& [what, text] : cases) {
    auto read = SavedLevel::Read(text);
    EXPECT_TRUE(std::holds_alternative<std::string>(read)) << what;
  }
  auto foreign = SavedLevel::Read(replaced("murkfield-saved-level 1", "murkfield-saved-level 7"));
  ASSERT_TRUE(std::holds_alternative<std::string>(foreign));
  EXPECT_NE(std::get<std::string>(foreign).find("another version"), std::string::npos);
}

// Mutated texts (bytes changed, cut, doubled) read as a level or give a reason; under the
// sanitizers this also shows that no read goes out of bounds.
TEST(SavedLevel, MutatedTextsNeverBreakTheReader) {
  std::string good = TwoParts(Sample());
  std::mt19937 pick(5);
  int read = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    int edits = 1 + int(pick() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      size_t at = pick() % text.size();
      switch (pick() % 3) {
        case 0:
          text[at] = char(pick() % 256);
          break;
        case 1:
          text.erase(at, pick() % 40);
          break;
        default:
          text.insert(at, text.substr(pick() % text.size(), pick() % 30));
          break;
      }
    }
    if (std::holds_alternative<SavedLevel>(SavedLevel::Read(text))) ++read;
  }
  EXPECT_LT(read, 3000);  // most edits are caught; those that are not still read as a level
}

}  // namespace
}  // namespace mf
