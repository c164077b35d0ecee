#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/InputScript.h"
#include "platform/TestGame.h"
#include "platform/UiElements.h"

namespace mf {
namespace {

using testing::TestGame;

// The failure is only recorded here, since a fatal assertion cannot be used in a function that
// returns a value. On an error the `std::get` then throws, which ends the test.
InputScript MustParse(const std::string& text) {
  auto parsed = InputScript::Parse(text);
  if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
  return std::get<InputScript>(parsed);
}

TEST(InputScript, RejectsMalformedLinesNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tap 1 2", "line 1: expected at=FRAME first"},
      {"# comment\n\nat=x tap 1 2", "line 3: bad frame at=x"},
      {"at=0 tap 1 2", "line 1: bad frame at=0"},
      {"at=5 tap 1", "line 1: tap needs X Y"},
      {"at=5 hold Button", "line 1: hold needs NAME FRAMES"},
      {"at=5 drag 1 2 3 4", "line 1: drag needs X1 Y1 X2 Y2 FRAMES"},
      {"at=5 key escape", "line 1: unknown key escape"},
      {"at=5 jump", "line 1: unknown event jump"},
      {"at=5 tap 1 2 3", "line 1: unexpected words after tap"},
      // Numbers outside their ranges: each would overflow, hang or exhaust memory.
      {"at=5 drag 1 1 2 2 100000000", "line 1: drag needs X1 Y1 X2 Y2 FRAMES"},
      {"at=5 hold Button 9223372036854775807", "line 1: hold needs NAME FRAMES"},
      {"at=5 hold Button 1.5", "line 1: hold needs NAME FRAMES"},
      {"at=9223372036854775807 tap 1 2", "line 1: bad frame at=9223372036854775807"},
      {"at=5 tap 3e38 1", "line 1: tap needs X Y"},
      {"at=5 wheel 1e9", "line 1: wheel needs D"},
      {"at=5 down 1 2 -4", "line 1: down finger ID must be"},
      {"at=5 move 1 2 x", "line 1: move finger ID must be"},
  };
  for (const auto& c : cases) {
    auto parsed = InputScript::Parse(c.text);
    // Must be fatal, because reading the error text from a parsed script would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    // The error begins with the line and the fault; a range may follow.
    EXPECT_EQ(std::get<std::string>(parsed).substr(0, std::string(c.error).size()), c.error);
  }
}

// A scene with one button whose press, release and click are each logged with the game frame in
// which they ran, as in press@3.
struct ScriptFixture : ::testing::Test {
  TestGame t;
  std::vector<std::string> calls;
  Scene* scene = nullptr;
  void SetUp() override {
    scene = &t.Load([this](Scene& s) {
      SceneObject& canvas = s.Create("Canvas");
      canvas.Add<Canvas>();
      SceneObject& b = s.Create("ButtonRotateLeft", &canvas);
      auto& rt = b.Add<RectTransform>();
      rt.offset = {0, 0};
      rt.size = {200, 100};
      auto& button = b.Add<Button>();
      // These names must match the ones bound below; the button reaches its handlers by name.
      button.onPress = "press";
      button.onRelease = "release";
      button.onClick = "click";
      for (const char* h : {"press", "release", "click"})
        s.ui().Bind(h, [this, h] {
          // The frame is read when the handler runs, not when it is bound.
          calls.push_back(h + std::string("@") + std::to_string(t.game.clock.frameCount));
        });
    });
  }
  // Feeds before each frame and stops at the first error, without running the frame it belongs to.
  // An empty result means that all the frames ran.
  std::optional<std::string> Run(InputScript& script, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (auto error = script.Feed(t.game)) return error;
      t.game.Frame(1.0f / 30);
    }
    return std::nullopt;
  }
};

TEST_F(ScriptFixture, ClickAndHoldPressTheNamedElementAtTheirFrames) {
  InputScript script = MustParse("at=3 click ButtonRotateLeft\nat=6 hold ButtonRotateLeft 4\n");
  EXPECT_EQ(Run(script, 12), std::nullopt);
  // A click presses at its frame and lets go one frame later, 3 and 4. The hold of 4 frames
  // presses at 6 and lets go at 6 + 4 = 10. The release handler runs before the click in both.
  EXPECT_EQ(calls, (std::vector<std::string>{"press@3", "release@4", "click@4", "press@6",
                                             "release@10", "click@10"}));
  EXPECT_TRUE(script.Done());
}

TEST_F(ScriptFixture, ClickOnAMissingHiddenOrGreyedElementStopsWithItsName) {
  struct Case {
    // Applied after the scene is built and before any input is fed, so each case spoils one thing
    // in a scene that otherwise works.
    std::function<void(Scene&)> change;
    const char* error;
  };
  const Case cases[] = {
      {[](Scene&) {}, "at=2: no element named Nope"},
      {[](Scene& s) { s.Find("Canvas")->Get<Canvas>()->enabled = false; },
       "at=2: ButtonRotateLeft is hidden"},
      {[](Scene& s) { s.Find("Canvas/ButtonRotateLeft")->Get<Button>()->interactable = false; },
       "at=2: ButtonRotateLeft is not interactable"},
      {[](Scene& s) {
         // An open dialog takes every press, wherever it lies.
         SceneObject& panel = s.Create("Dialog", s.Find("Canvas"));
         panel.Add<RectTransform>().anchor = {0, 0};
         panel.Add<Image>();
         s.ui().AddDialog("Dialog", {}, "");
       },
       "at=2: ButtonRotateLeft is covered by a dialog or another button"},
  };
  for (const auto& c : cases) {
    // A new game for each case, since a disabled canvas or an open dialog would carry over into
    // the next one.
    TestGame fresh;
    Scene& s = fresh.Load([](Scene& s) {
      SceneObject& canvas = s.Create("Canvas");
      canvas.Add<Canvas>();
      SceneObject& b = s.Create("ButtonRotateLeft", &canvas);
      b.Add<RectTransform>();
      b.Add<Button>();
    });
    c.change(s);
    // Only the first case aims at a missing element; it is told apart by the name in its expected
    // error.
    std::string target =
        std::string(c.error).find("Nope") != std::string::npos ? "Nope" : "ButtonRotateLeft";
    InputScript script = MustParse("at=2 click " + target);
    std::optional<std::string> error;
    // Three rounds are enough to reach frame 2, and the loop ends as soon as an error is set so
    // that a later `Feed` cannot replace it.
    for (int i = 0; i < 3 && !error; ++i) {
      error = script.Feed(fresh.game);
      fresh.game.Frame(0.1f);
    }
    EXPECT_EQ(error, std::optional<std::string>(c.error));
  }
}

TEST_F(ScriptFixture, TapAndDragMoveATouchOverFrames) {
  // The touch goes down at the start point and covers the way in four equal moves: (0,0),
  // (25,12.5), (50,25), (75,37.5), (100,50).
  InputScript script = MustParse("at=2 drag 0 0 100 50 4\n");
  std::vector<Vec2> seen;
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(script.Feed(t.game), std::nullopt);
    t.game.Frame(0.1f);
    // Frames before the drag and after the finger lifts have no touch and add nothing, so index 0
    // is the touch going down.
    if (t.game.input.touchCount() > 0) seen.push_back(t.game.input.GetTouch(0).position);
  }
  // Fatal, because the checks below index into the list.
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen.front(), (Vec2{0, 0}));
  // Two of the four moves done, so exactly half way.
  EXPECT_EQ(seen[2], (Vec2{50, 25}));
  EXPECT_EQ(seen.back(), (Vec2{100, 50}));
}

TEST_F(ScriptFixture, EachFrameCostsTheEventsDueAtItNotTheLengthOfTheQueue) {
  // One long drag, then the same with 49 more and 500 holds waiting for their releases: once
  // everything has started, a frame looks at the continuations due at it and one more, however
  // many events wait.
  const std::string single = "at=1 drag 0 0 100 100 10000\n";
  std::string crowded = single;
  for (int i = 0; i < 49; ++i) crowded += single;
  for (int i = 0; i < 500; ++i) crowded += "at=2 hold ButtonRotateLeft 9000\n";
  for (const std::string& text : {single, crowded}) {
    InputScript script = MustParse(text);
    long queued = 0;
    t.game.input.onQueued = [&](const InputEvent&) { ++queued; };
    for (int frame = 1; frame <= 20; ++frame) {
      queued = 0;
      ASSERT_EQ(script.Feed(t.game), std::nullopt);
      if (frame > 2) {
        EXPECT_EQ(queued, text == single ? 1 : 50) << "one move per drag";
        EXPECT_EQ(long(script.lastFeedWork()), queued + 1) << "frame " << frame;
      }
      t.game.Frame(1.0f / 30);
    }
  }
}

TEST(InputScript, AScriptQueuesAMillionEventsAtMost) {
  std::string drags;
  for (int i = 0; i < 99; ++i) drags += "at=1 drag 0 0 100 100 10000\n";
  EXPECT_TRUE(std::holds_alternative<InputScript>(InputScript::Parse(drags)));
  drags += "at=1 drag 0 0 100 100 10000\n";
  auto refused = InputScript::Parse(drags);
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_EQ(std::get<std::string>(refused),
            "line 100: the script queues more than 1000000 events in all");
}

TEST(InputRecording, RawEventLinesReplayTheSameEvents) {
  // The finger number 3 and the fraction in 15.5 would show a writer or parser that drops IDs or
  // rounds positions.
  const std::vector<InputEvent> events = {
      {InputEvent::Kind::TouchDown, 3, {10, 20}},  {InputEvent::Kind::TouchMove, 3, {15.5f, 20}},
      {InputEvent::Kind::TouchUp, 3, {15.5f, 20}}, {InputEvent::Kind::MouseDown, 0, {640, 360}},
      {InputEvent::Kind::MouseUp, 0, {640, 360}},
  };
  std::string text;
  // All the lines share frame 4, so the replay must also keep their order within one frame.
  for (const auto& e : events) text += "at=4 " + DescribeEvent(e) + "\n";
  // The key event is filled in by hand because it carries a key in place of a finger and a
  // position.
  InputEvent back{};
  back.kind = InputEvent::Kind::KeyDown;
  back.key = Key::Back;
  text += "at=4 " + DescribeEvent(back) + "\n";

  TestGame t;
  t.Load([](Scene&) {});
  std::vector<std::string> replayed;
  // Records the events as they are queued, before the scene reacts to them, so an empty scene is
  // enough.
  t.game.input.onQueued = [&](const InputEvent& e) { replayed.push_back(DescribeEvent(e)); };
  InputScript script = MustParse(text);
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(script.Feed(t.game), std::nullopt);
    t.game.Frame(0.1f);
  }
  std::vector<std::string> expected;
  for (const auto& e : events) expected.push_back(DescribeEvent(e));
  // Spelled out and not built with `DescribeEvent`, so this entry also pins the text form itself.
  expected.push_back("keydown back");
  EXPECT_EQ(replayed, expected);
}

}  // namespace
}  // namespace mf
