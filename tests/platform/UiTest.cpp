#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/TestGame.h"
#include "platform/UiElements.h"

namespace mf {
namespace {

using testing::TestGame;

SceneObject& Element(Scene& s, const std::string& name, SceneObject* parent, Vec2 anchor,
                     Vec2 offset, Vec2 size) {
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

// On a phone the interface is half as large again, where the screen's width leaves room for it:
// a phone (points, as the page gives them) held sideways or upright takes the larger interface,
// its shorter side 720 units; a desktop window as narrow keeps the 1080 units across that its
// panels need side by side, and a phone no fewer than 720.
TEST_F(UiFixture, APhoneDrawsTheInterfaceLargerWhereItsWidthAllows) {
  struct Case {
    Vec2 screen;
    bool phone;
    float pointsPerUnit;
  };
  for (const Case& c : {Case{{844, 390}, false, 390.0f / 1080},
                        Case{{844, 390}, true, 390.0f / 720}, Case{{390, 844}, true, 390.0f / 720},
                        Case{{390, 844}, false, 390.0f / 1080}, Case{{1280, 720}, true, 1.0f}}) {
    t.device.phone = c.phone;
    SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) +
                 (c.phone ? " phone" : ""));
    EXPECT_NEAR(scene->ui().ScaleOf(c.screen), c.pointsPerUnit, 1e-4);
    EXPECT_NEAR(scene->ui().ScreenRect(button(), c.screen).width, 200 * c.pointsPerUnit, 1e-3);
  }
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
    for (auto& [object, rect, scale] : shown) {
      names.push_back(object->name());
      EXPECT_FLOAT_EQ(scale, screen.y / 1080) << "nothing here is too big for the screen";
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

// The shorter side of the window spans the reference height; a panel too big for the screen
// shrinks toward its anchor with everything in it; a narrow screen takes the narrow placements.
TEST(UiLayout, PanelsTooBigForTheScreenShrinkToFitAndNarrowScreensTakeTheirOwnPlacement) {
  TestGame t;
  Scene& scene = t.Load([](Scene& s) {
    SceneObject& canvas = s.Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>().stretch = true;
    Element(s, "Wide", &canvas, {0.5f, 1}, {0, -20}, {1800, 500}).Add<Image>();
    Element(s, "Card", s.Find("Wide"), {0, 0}, {20, 80}, {280, 340}).Add<Text>();
    SceneObject& bar = Element(s, "Bar", &canvas, {0.5f, 0}, {0, 20}, {700, 80});
    bar.Add<Image>();
    bar.Get<RectTransform>()->narrow = RectPlacement{{0, 0}, {0, 0}, {20, 110}, std::nullopt};
    SceneObject& side = Element(s, "Side", &canvas, {1, 0}, {-20, 120}, {720, 600});
    side.Add<Image>();
    side.Get<RectTransform>()->tall = RectPlacement{{0, 1}, {0, 1}, {20, -20}, Vec2{1040, 300}};
  });
  struct Case {
    Vec2 screen;
    float interfaceScale;
    float pixelsPerUnit;  // of the screen
    float wideShrink;     // of the panel and its card
    UiSystem::ScreenShape shape;
  };
  using enum UiSystem::ScreenShape;
  const Case cases[] = {
      {{1280, 720}, 1, 720.f / 1080, 1, Wide},
      {{2560, 1080}, 1, 1, 1, Wide},
      {{720, 1280}, 1, 720.f / 1080, 1080.f / 1800, Tall},
      {{1280, 720}, 1.5f, 1, 1280.f / 1800, Narrow},
      {{1280, 720}, 0.8f, 0.8f * 720 / 1080, 1, Wide},
      {{720, 1280},
       1.5f,
       720.f / 1080,
       1080.f / 1800,
       Tall},  // no room to grow: the width is used up
  };
  for (const Case& c : cases) {
    t.device.interfaceScale = c.interfaceScale;
    const UiSystem& ui = scene.ui();
    SCOPED_TRACE(::testing::Message()
                 << c.screen.x << "x" << c.screen.y << " at " << c.interfaceScale);
    EXPECT_FLOAT_EQ(ui.ScaleOf(c.screen), c.pixelsPerUnit);
    EXPECT_EQ(ui.ShapeOf(c.screen), c.shape);
    Rect wide = ui.ScreenRect(*scene.Find("Canvas/Wide"), c.screen);
    EXPECT_NEAR(wide.width, 1800 * c.pixelsPerUnit * c.wideShrink, 1e-2);
    EXPECT_GE(wide.x, -1e-3);
    EXPECT_LE(wide.x + wide.width, c.screen.x + 1e-3);
    EXPECT_LE(wide.y + wide.height, c.screen.y + 1e-3) << "it stays on the bottom edge";
    Rect card = ui.ScreenRect(*scene.Find("Canvas/Wide/Card"), c.screen);
    EXPECT_NEAR(card.x - wide.x, 20 * c.pixelsPerUnit * c.wideShrink, 1e-2);
    EXPECT_NEAR(card.width, 280 * c.pixelsPerUnit * c.wideShrink, 1e-2);
    for (const auto& [object, rect, scale] : ui.ShownElements(c.screen)) {
      if (object->name() == "Card") {
        EXPECT_FLOAT_EQ(scale, c.pixelsPerUnit * c.wideShrink);
      }
    }
    const bool narrow = c.shape != Wide;
    Rect bar = ui.ScreenRect(*scene.Find("Canvas/Bar"), c.screen);
    float barX = narrow ? 20 * c.pixelsPerUnit : (c.screen.x - 700 * c.pixelsPerUnit) / 2;
    EXPECT_NEAR(bar.x, barX, 1e-2);
    EXPECT_NEAR(bar.y, (narrow ? 110 : 20) * c.pixelsPerUnit, 1e-2);
    // A tall screen stacks the side panel at the bottom left in the size of its tall placement;
    // a narrow one keeps it on the right in its own size.
    Rect side = ui.ScreenRect(*scene.Find("Canvas/Side"), c.screen);
    EXPECT_NEAR(side.x, c.shape == Tall ? 20 * c.pixelsPerUnit : c.screen.x - 740 * c.pixelsPerUnit,
                1e-2);
    EXPECT_NEAR(side.width, (c.shape == Tall ? 1040 : 720) * c.pixelsPerUnit, 1e-2);
    EXPECT_NEAR(side.height, (c.shape == Tall ? 300 : 600) * c.pixelsPerUnit, 1e-2);
  }
}

// A building-panel-sized "Panel" at the top left with a placement for a shape of screen
// (`fallback`, e.g. tall) and a phone's own (`phone`), and an "Other" at the top right with only
// the `fallback` placement: which of them a phone takes shows where each element lands.
using Placement = std::optional<RectPlacement> RectTransform::*;
Scene& LoadPanelAndOther(TestGame& t, Placement fallback, Placement phone,
                         RectPlacement phonePlace) {
  return t.Load([=](Scene& s) {
    SceneObject& canvas = s.Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>().stretch = true;
    SceneObject& panel = Element(s, "Panel", &canvas, {0, 0}, {20, 110}, {740, 930});
    panel.Add<Image>();
    panel.Get<RectTransform>()->*fallback = RectPlacement{{0, 0}, {0, 0}, {20, 200}, std::nullopt};
    panel.Get<RectTransform>()->*phone = phonePlace;
    SceneObject& other = Element(s, "Other", &canvas, {1, 0}, {-20, 110}, {300, 80});
    other.Add<Image>();
    other.Get<RectTransform>()->*fallback = RectPlacement{{0, 0}, {0, 0}, {20, 20}, std::nullopt};
  });
}

// An upright phone takes an element's upright-phone placement (the panels at the bottom), and
// its tall one for an element without; an upright window on the desktop and a phone held sideways
// never take it.
TEST(UiLayout, AnUprightPhoneTakesItsOwnPlacementsWhereAnElementHasThem) {
  TestGame t;
  Scene& scene = LoadPanelAndOther(t, &RectTransform::tall, &RectTransform::uprightPhone,
                                   RectPlacement{{0, 1}, {0, 1}, {20, -20}, std::nullopt});
  struct Case {
    Vec2 screen;
    bool phone;
    bool panelAtTheBottom;
  };
  for (const Case& c : {Case{{390, 844}, true, true}, Case{{720, 1280}, false, false},
                        Case{{844, 390}, true, false}}) {
    t.device.phone = c.phone;
    SCOPED_TRACE(::testing::Message()
                 << c.screen.x << "x" << c.screen.y << (c.phone ? " phone" : ""));
    const UiSystem& ui = scene.ui();
    const float unit = ui.ScaleOf(c.screen);
    const Rect panel = ui.ScreenRect(*scene.Find("Canvas/Panel"), c.screen);
    if (c.panelAtTheBottom) {
      EXPECT_NEAR(panel.y + panel.height, c.screen.y - 20 * unit, 1e-2);
    } else {
      EXPECT_LT(panel.y, c.screen.y / 2);
    }
    const Rect other = ui.ScreenRect(*scene.Find("Canvas/Other"), c.screen);
    const bool upright = c.screen.y > c.screen.x;
    EXPECT_NEAR(other.x, upright ? 20 * unit : c.screen.x - 320 * unit, 1e-2)
        << "the tall placement stands in for an upright phone's own";
  }
}

// A phone held sideways takes an element's sideways-phone placement, and its narrow one for an
// element without; a desktop window of the same shape in units (a large interface scale) never
// takes it.
TEST(UiLayout, ASidewaysPhoneTakesItsOwnPlacementsWhereAnElementHasThem) {
  TestGame t;
  Scene& scene = LoadPanelAndOther(t, &RectTransform::narrow, &RectTransform::sidewaysPhone,
                                   RectPlacement{{0, 0}, {0, 0}, {20, 200}, Vec2{1040, 480}});
  struct Case {
    Vec2 screen;
    float interfaceScale;
    bool phone;
  };
  for (const Case& c : {Case{{844, 390}, 1, true}, Case{{1280, 720}, 1.5f, false}}) {
    t.device.phone = c.phone;
    t.device.interfaceScale = c.interfaceScale;
    SCOPED_TRACE(c.phone ? "phone" : "desktop");
    const UiSystem& ui = scene.ui();
    const float unit = ui.ScaleOf(c.screen);
    EXPECT_EQ(ui.ShapeOf(c.screen),
              c.phone ? UiSystem::ScreenShape::SidewaysPhone : UiSystem::ScreenShape::Narrow);
    const Rect panel = ui.ScreenRect(*scene.Find("Canvas/Panel"), c.screen);
    EXPECT_NEAR(panel.width, (c.phone ? 1040 : 740 * 520.f / 930) * unit, 1e-2)
        << "the phone's own size, or the narrow placement's shrunk to fit";
    const Rect other = ui.ScreenRect(*scene.Find("Canvas/Other"), c.screen);
    EXPECT_NEAR(other.x, 20 * unit, 1e-2) << "the narrow placement stands in for the phone's own";
  }
}

}  // namespace
}  // namespace mf
