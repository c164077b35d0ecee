#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TestGame.h"
#include "platform/UiElements.h"

namespace mf {
namespace {

using testing::TestGame;

SceneObject& Element(Scene& s, const std::string& name, SceneObject* parent, Vec2 anchor, Vec2 offset,
                     Vec2 size) {
  SceneObject& o = s.Create(name, parent);
  auto& rt = o.Add<RectTransform>();
  rt.anchor = anchor;
  rt.pivot = anchor;
  rt.offset = offset;
  rt.size = size;
  return o;
}

struct UiFixture : ::testing::Test {
  TestGame t;
  std::vector<std::string> calls;
  Scene* scene = nullptr;

  void SetUp() override {
    t.device.screenSize = {1280, 720};
    scene = &t.Load([this](Scene& s) {
      SceneObject& canvas = s.Create("CanvasControls");
      canvas.Add<Canvas>();
      canvas.Add<RectTransform>().stretch = true;
      // Bottom-right corner, 200 x 100 reference units, 20 in from both edges.
      SceneObject& button = Element(s, "ButtonRotateLeft", &canvas, {1, 1}, {-20, -20}, {200, 100});
      button.Add<Image>();
      auto& b = button.Add<Button>();
      b.onClick = "OnClick";
      b.onPress = "OnPress";
      b.onRelease = "OnRelease";
      SceneObject& top = Element(s, "Overlay", &canvas, {1, 1}, {-20, -20}, {50, 50});
      top.Add<Image>();
      top.Add<Button>().onClick = "OnOverlay";
      for (const char* h : {"OnClick", "OnPress", "OnRelease", "OnOverlay"})
        s.ui().Bind(h, [this, h] { calls.push_back(h); });
    });
  }
  SceneObject& button() { return *scene->Find("ButtonRotateLeft"); }
  void Tap(Vec2 at, int heldFrames = 1) {
    t.game.input.Queue({InputEvent::Kind::TouchDown, 1, at});
    t.Frames(heldFrames);
    t.game.input.Queue({InputEvent::Kind::TouchUp, 1, at});
    t.Frames(1);
  }
};

TEST_F(UiFixture, ScalesTheReferenceLayoutToTheWindow) {
  // 1280 x 720 is two thirds of 1920 x 1080.
  Rect r = scene->ui().ScreenRect(button(), {1280, 720});
  EXPECT_NEAR(r.x, 1280 - (20 + 200) * 2.0f / 3, 1e-3);
  EXPECT_NEAR(r.y, 720 - (20 + 100) * 2.0f / 3, 1e-3);
  EXPECT_NEAR(r.width, 200 * 2.0f / 3, 1e-3);
  // A wider window keeps the element in its corner at the same height scale.
  Rect wide = scene->ui().ScreenRect(button(), {2560, 1080});
  EXPECT_NEAR(wide.x + wide.width, 2560 - 20, 1e-3);
  EXPECT_TRUE(scene->ui().RectangleContainsScreenPoint(button(), {1200, 650}, {1280, 720}));
  EXPECT_FALSE(scene->ui().RectangleContainsScreenPoint(button(), {100, 100}, {1280, 720}));
}

TEST_F(UiFixture, TapFiresPressReleaseAndClickAndTheTopmostButtonWins) {
  Tap({1200, 680});
  EXPECT_EQ(calls, (std::vector<std::string>{"OnPress", "OnRelease", "OnClick"}));
  EXPECT_EQ(scene->ui().CurrentSelected(), &button());
  EXPECT_EQ(t.device.playedSounds, std::deque<std::string>{"click"});
  calls.clear();
  Tap({1250, 690});  // inside both: the overlay was made later and lies on top
  EXPECT_EQ(calls, (std::vector<std::string>{"OnOverlay"}));
}

TEST_F(UiFixture, HoldKeepsThePressUntilTheRelease) {
  t.game.input.Queue({InputEvent::Kind::TouchDown, 1, {1200, 680}});
  t.Frames(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnPress"}));
  EXPECT_EQ(scene->ui().Pressed(), &button());
  t.game.input.Queue({InputEvent::Kind::TouchUp, 1, {100, 100}});  // released outside: no click
  t.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnPress", "OnRelease"}));
}

TEST_F(UiFixture, NonInteractableOrHiddenButtonsFireNothing) {
  button().Get<Button>()->interactable = false;
  Tap({1200, 680});
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(t.device.playedSounds.empty()) << "a greyed button makes no click";
  button().Get<Button>()->interactable = true;
  scene->Find("CanvasControls")->Get<Canvas>()->enabled = false;
  EXPECT_FALSE(scene->ui().IsShown(button()));
  Tap({1200, 680});
  EXPECT_TRUE(calls.empty());
}

// The drawing list: displays on 3D objects first, then screen canvases by sort order and age, each
// tree depth first; every entry carries the rectangle ScreenRect gives, through stretched parents,
// objects without a RectTransform and hidden elements whose children still show.
TEST(UiLayout, ShownElementsInDrawingOrderWithTheirScreenRectangles) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    SceneObject& top = s.Create("Top");
    top.Add<Canvas>().sortOrder = 5;
    top.Add<RectTransform>().stretch = true;
    SceneObject& hud = s.Create("Hud");
    hud.Add<Canvas>();
    auto& inset = hud.Add<RectTransform>();
    inset.stretch = true;
    inset.offset = {30, 40};
    SceneObject& group = s.Create("Group", &hud);
    group.Add<Image>();  // no RectTransform: the parent's rectangle
    Element(s, "Icon", &group, {1, 1}, {-10, -20}, {64, 32}).Add<Image>();
    SceneObject& hidden = Element(s, "Hidden", &hud, {0, 0}, {100, 50}, {300, 200});
    hidden.Add<Image>().enabled = false;
    Element(s, "Inner", &hidden, {0.5f, 0}, {0, 10}, {80, 40}).Add<Text>();
    s.Create("Bottom").Add<Canvas>().sortOrder = -1;
    SceneObject& house = s.Create("House");
    house.localPosition = {5, 0, 5};
    SceneObject& display = Element(s, "Display", &house, {0.5f, 0.5f}, {200, -100}, {120, 60});
    display.Add<Canvas>().sortOrder = 10;
    Element(s, "Bar", &display, {0, 0}, {5, 5}, {50, 10}).Add<Slider>();
    s.Create("Later").Add<Canvas>().sortOrder = 5;
  });
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{2560, 1080}}) {
    auto shown = scene.ui().ShownElements(screen);
    std::vector<std::string> names;
    for (auto& [object, rect] : shown) {
      names.push_back(object->name());
      Rect fresh = scene.ui().ScreenRect(*object, screen);
      EXPECT_FLOAT_EQ(rect.x, fresh.x) << object->name();
      EXPECT_FLOAT_EQ(rect.y, fresh.y) << object->name();
      EXPECT_FLOAT_EQ(rect.width, fresh.width) << object->name();
      EXPECT_FLOAT_EQ(rect.height, fresh.height) << object->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Display", "Bar", "Bottom", "Hud", "Group", "Icon",
                                               "Inner", "Top", "Later"}));
  }
  // The icon sits in the hud's inset corner: 1280 x 720 is two thirds of the reference size.
  Rect icon = scene.ui().ScreenRect(*scene.Find("Hud/Group/Icon"), {1280, 720});
  EXPECT_NEAR(icon.x, 1280 - (30 + 10 + 64) * 2.0f / 3, 1e-3);
  EXPECT_NEAR(icon.y, 720 - (40 + 20 + 32) * 2.0f / 3, 1e-3);
}

}  // namespace
}  // namespace mf
