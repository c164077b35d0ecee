// The city's interface on every shape of window and at the player's interface scales: in each
// state of the panels every shown element of a panel lies inside the window, every button the
// player can use is reachable (no other button covers its centre) and no two reachable buttons
// overlap. A button without a handler is a blocker (the shade under a dialog); what it covers is
// out of reach on purpose. So is every button beneath an open modal dialog: while one is open only
// its own buttons take presses, and those must be reachable and apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LayoutChecks.h"
#include "ui/KeyHelp.h"
#include "ui/PanelFixture.h"

namespace mf {
namespace {

using testing::ExpectFingertipSized;
using testing::Overlap;
using testing::PanelCity;
using testing::Phone;

struct Shape {
  Vec2 screen;
  float interfaceScale;
  bool phone = false;  // the screen's size in points, on a phone (a larger interface)
};

std::string Describe(const Shape& s) {
  std::ostringstream out;
  out << s.screen.x << "x" << s.screen.y << " at " << s.interfaceScale * 100 << " %"
      << (s.phone ? " on a phone" : "");
  return out.str();
}

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {};

struct PanelState {
  const char* name;
  std::function<void(PanelCity&)> open;
  const char* modalDialog = nullptr;  // the panel of the modal dialog the state opens
};

const std::vector<PanelState>& States() {
  static const std::vector<PanelState> states = {
      {"the city", [](PanelCity&) {}},
      {"building panel", [](PanelCity& c) { c.Select("KEEPER"); }},
      {"citizen actions",
       [](PanelCity& c) { c.Select("KEEPER"), c.controls().ShowCitizenButtons(); }},
      {"policeman actions",
       [](PanelCity& c) { c.Select("KEEPER"), c.controls().ShowPolicemanButtons(); }},
      {"soldier actions",
       [](PanelCity& c) { c.Select("KEEPER"), c.controls().ShowMilitaryButtons(); }},
      {"infected actions",
       [](PanelCity& c) { c.Select("KEEPER"), c.controls().ShowInfectedButtons(); }},
      {"upgrades", [](PanelCity& c) { c.Select("KEEPER"), c.controls().ShowUpgrades(); },
       "UpgradesDialog"},
      {"build panel",
       [](PanelCity& c) {
         UiAccess::SetCanvasByTag(c.scene(), "CanvasBuild", true);
         UiAccess::SetCanvasByTag(c.scene(), "CanvasControls", false);
       }},
      {"power-ups", [](PanelCity& c) { c.controls().OnClickPowerups(); }},
      {"stage information", [](PanelCity& c) { c.controls().ShowStageInfo(); }, "StageInfoDialog"},
      {"quit question", [](PanelCity& c) { c.controls().ShowQuitToMenu(); }, "QuitDialog"},
      {"victory", [](PanelCity& c) { c.controls().ShowWin(); }},
      {"key help",
       [](PanelCity& c) { c.scene().FindWithTag("Internal")->Get<KeyHelp>()->SetShown(true); }},
      {"settings", [](PanelCity& c) { c.Click("SettingsOpenButton"); }},
  };
  return states;
}

bool HasHandler(const SceneObject& o) {
  const Button* b = o.Get<Button>();
  return b && (!b->onClick.empty() || !b->onPress.empty() || !b->onRelease.empty());
}

// Elements meant to reach past the window: full-window shades and strips, and the floating
// displays over the buildings, which follow the camera.
bool MayLeaveTheWindow(const SceneObject& o) {
  const SceneObject* top = &o;
  while (top->parent() && top->parent()->isUiElement()) top = top->parent();
  if (top->parent()) return true;  // on a 3D object
  const auto* rt = o.Get<RectTransform>();
  return (rt && rt->stretch) || o.name() == "BannerAdArea";
}

// The element is the named panel or lies inside it.
bool IsWithin(const SceneObject& o, const std::string& panel) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (p->name() == panel) return true;
  return false;
}

TEST_P(ScreenShapesTest, EveryPanelFitsAndEveryButtonIsReachableAndApart) {
  const Shape shape = GetParam();
  for (const PanelState& state : States()) {
    PanelCity c;
    c.device.interfaceScale = shape.interfaceScale;
    c.device.phone = shape.phone;
    c.device.screenSize = shape.screen;
    state.open(c);
    c.Frames(1);
    SCOPED_TRACE(Describe(shape) + ", " + state.name);
    const UiSystem& ui = c.scene().ui();
    EXPECT_EQ(ui.AnyDialogOpen(), state.modalDialog != nullptr);
    std::vector<UiSystem::ShownElement> reachable;
    const auto all = ui.ShownElements(shape.screen);
    // A blocker drawn after the element (above it) that covers this point.
    auto blocked = [&](size_t index, Vec2 point) {
      for (size_t k = index + 1; k < all.size(); ++k)
        if (all[k].object->Get<Button>() && !HasHandler(*all[k].object) &&
            all[k].rect.Contains(point))
          return true;
      return false;
    };
    for (size_t index = 0; index < all.size(); ++index) {
      const auto& shown = all[index];
      const Rect& r = shown.rect;
      if (!MayLeaveTheWindow(*shown.object)) {
        EXPECT_TRUE(testing::InsideWindow(r, shape.screen))
            << shown.object->name() << " leaves the window: " << r.x << "," << r.y << " " << r.width
            << "x" << r.height;
      }
      if (!HasHandler(*shown.object) || !shown.object->Get<Button>()->enabled) continue;
      if (blocked(index, r.Centre())) continue;
      SceneObject* top = ui.ButtonAt(r.Centre(), shape.screen);
      if (state.modalDialog && IsWithin(*shown.object, state.modalDialog)) {
        EXPECT_TRUE(ui.TakesPresses(*shown.object))
            << shown.object->name() << " belongs to the open dialog but takes no presses";
      }
      if (!ui.TakesPresses(*shown.object)) {
        EXPECT_NE(top, shown.object) << shown.object->name() << " answers beneath a modal dialog";
        continue;
      }
      EXPECT_EQ(top, shown.object)
          << shown.object->name() << " is covered by " << (top ? top->name() : "nothing");
      if (top == shown.object) reachable.push_back(shown);
    }
    for (size_t i = 0; i < reachable.size(); ++i)
      for (size_t j = i + 1; j < reachable.size(); ++j)
        EXPECT_FALSE(Overlap(reachable[i].rect, reachable[j].rect))
            << reachable[i].object->name() << " overlaps " << reachable[j].object->name();
    // The plates of the top bar (resources, population, level, the paused mark) stay clear of
    // each other and of every button the player can reach, unless a shade covers them.
    std::vector<UiSystem::ShownElement> plates;
    for (size_t index = 0; index < all.size(); ++index) {
      const SceneObject* parent = all[index].object->parent();
      if (parent && parent->name() == "CanvasResources" && !all[index].object->Get<Button>() &&
          !blocked(index, all[index].rect.Centre()))
        plates.push_back(all[index]);
    }
    for (size_t i = 0; i < plates.size(); ++i) {
      for (size_t j = i + 1; j < plates.size(); ++j)
        EXPECT_FALSE(Overlap(plates[i].rect, plates[j].rect))
            << plates[i].object->name() << " overlaps " << plates[j].object->name();
      for (const auto& button : reachable)
        EXPECT_FALSE(Overlap(plates[i].rect, button.rect))
            << plates[i].object->name() << " overlaps " << button.object->name();
    }
  }
}

// Points on every lot's building as the home views frame it: the middle of the lot and four
// points around it half the widest building's width away, from the ground up to the tallest roofs.
std::vector<Vec3> PointsOnTheBuildings(int squares) {
  constexpr float kLot = 60, kHalfWidth = 20;
  std::vector<Vec3> points;
  for (int i = 0; i < squares; ++i) {
    for (int k = 0; k < squares; ++k) {
      for (Vec2 side : {Vec2{0, 0}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        float x = float(i) * kLot + side.x * kHalfWidth, z = float(k) * kLot + side.y * kHalfWidth;
        for (float y = 0; y <= ControlInput::kCityTopHeight; y += 15) points.push_back({x, y, z});
      }
    }
  }
  return points;
}

// At both home views no camera button stands over a building, so a tap on any building reaches it.
TEST_P(ScreenShapesTest, TheCameraButtonsLeaveTheBuildingsFreeAtTheHomeViews) {
  const Shape shape = GetParam();
  constexpr int kSquares = 5;
  PanelCity c;
  c.device.interfaceScale = shape.interfaceScale;
  c.device.phone = shape.phone;
  c.device.screenSize = shape.screen;
  c.prefs.SetInt("vir_squaresSize", kSquares);
  for (int mode : {0, 1}) {
    c.prefs.SetInt("vir_mode", mode);
    c.game.LoadSceneNow(kCityScene);
    c.AddKeeper();
    c.Frames(1);
    SCOPED_TRACE(Describe(shape) + (mode ? ", 2D" : ", 3D") + " home view");
    const UiSystem& ui = c.scene().ui();
    const Camera& camera = *c.scene().FindWithTag("MainCamera")->Get<Camera>();
    for (const auto& shown : ui.ShownElements(shape.screen)) {
      const SceneObject* area = shown.object->parent();
      if (!shown.object->Get<Button>() || !area) continue;
      if (area->name() != ControlInput::kZoomArea && area->name() != ControlInput::kMoveArea &&
          area->name() != ControlInput::kRotateArea)
        continue;
      for (Vec3 point : PointsOnTheBuildings(kSquares)) {
        Vec3 p = camera.WorldToScreenPoint(point, shape.screen);
        EXPECT_FALSE(shown.rect.Contains({p.x, p.y}))
            << shown.object->name() << " covers a building at " << p.x << "," << p.y;
      }
    }
  }
}

// A tap on any building of the city flies the camera to it and opens its panel; when the flight
// ends the building's middle shows in the window and clear of the panel.
TEST_P(ScreenShapesTest, ATapOnAnyBuildingOpensItAndShowsItBesideItsPanel) {
  const Shape shape = GetParam();
  for (Vec3 at : {Vec3{0, 0, 240}, Vec3{240, 0, 120}, Vec3{120, 0, 0}, Vec3{120, 0, 120}}) {
    SCOPED_TRACE(Describe(shape) + ", building at " + std::to_string(int(at.x)) + "," +
                 std::to_string(int(at.z)));
    PanelCity c;
    c.device.interfaceScale = shape.interfaceScale;
    c.device.phone = shape.phone;
    c.device.screenSize = shape.screen;
    c.prefs.SetInt("vir_squaresSize", 5);
    c.prefs.SetInt("vir_mode", 0);
    c.game.LoadSceneNow(kCityScene);
    SceneObject& building = c.AddKeeper().gameObject();
    building.layer = ControlInput::kSelectableLayer;
    building.SetPosition(at);
    auto& box = building.Add<Collider>();
    box.center = {0, 20, 0};
    box.size = {40, 40, 40};
    c.Frames(1);
    const Camera& camera = *c.scene().FindWithTag("MainCamera")->Get<Camera>();
    const Vec3 middle = at + box.center;
    Vec3 p = camera.WorldToScreenPoint(middle, shape.screen);
    c.game.input.Queue({InputEvent::Kind::TouchDown, 1, {p.x, p.y}});
    c.game.input.Queue({InputEvent::Kind::TouchUp, 1, {p.x, p.y}});
    c.Frames(90);
    ASSERT_TRUE(c.Shown("BuildingPanel")) << "the tap opened no panel";
    const Rect panel = c.scene().ui().ScreenRect(*c.scene().Find("BuildingPanel"), shape.screen);
    p = camera.WorldToScreenPoint(middle, shape.screen);
    EXPECT_TRUE(p.z > 0 && p.x > 0 && p.x < shape.screen.x && p.y > 0 && p.y < shape.screen.y)
        << "the building is out of the window at " << p.x << "," << p.y;
    EXPECT_FALSE(panel.Contains({p.x, p.y}))
        << "the panel covers the building at " << p.x << "," << p.y;
  }
}

// The building panel and its action sets and upgrades have a phone layout of their own.
bool OfTheBuildingPanel(const SceneObject& o) { return IsWithin(o, "CanvasBuilding"); }

// On a phone (its screen in points), sideways or upright, every text of the city, its panels, its
// dialogs and its settings is at least 12 points and every button the player can use at least
// 44 x 44 points, what the phones' own guidance asks; no panel shrinks to fit the screen, which
// would take those sizes down with it.
class PhoneScreen : public ::testing::TestWithParam<Phone> {};

TEST_P(PhoneScreen, EveryTextReadsAndEveryButtonTakesAFingertip) {
  const Phone phone = GetParam();
  const Vec2 screen = phone.screen;
  for (const PanelState& state : States()) {
    PanelCity c;
    c.device.phone = true;
    c.device.screenSize = screen;
    state.open(c);
    c.Frames(1);
    SCOPED_TRACE(Describe({screen, 1, true}) + ", " + state.name);
    const UiSystem& ui = c.scene().ui();
    const float unit = ui.ScaleOf(screen);
    for (const auto& shown : ui.ShownElements(screen)) {
      const SceneObject& o = *shown.object;
      if (OfTheBuildingPanel(o) || o.name() == "BannerAdArea") continue;
      ExpectFingertipSized(shown, unit, phone.fullSize,
                           HasHandler(o) && o.Get<Button>()->enabled && ui.TakesPresses(o));
    }
  }
}

// Sideways and upright at the common sizes, and the smallest common phone both ways round.
INSTANTIATE_TEST_SUITE_P(Phones, PhoneScreen,
                         ::testing::Values(Phone{{844, 390}}, Phone{{932, 430}}, Phone{{390, 844}},
                                           Phone{{414, 896}}, Phone{{430, 932}},
                                           Phone{{740, 360}, false}, Phone{{360, 740}, false}));

// On either phone the building panel, the sets its cards open and the upgrades dialog stand in
// the window at full size, with placements of their own: no shrinking to fit, every text at least
// 23 units and every button at least 82 units on a side (12 and 44 points at the phones' 0.54
// points a unit). Held upright the panel stands against the bottom edge, at most 680 units wide.
// Every element is checked, the hidden ones too, where its state would show it.
TEST(PhonePanel, TheBuildingPanelAndWhatItOpensKeepTheirFullSizeOnEitherPhone) {
  constexpr float kSmallestText = 23, kSmallestTarget = 82;
  for (Vec2 screen : {Vec2{844, 390}, Vec2{390, 844}}) {
    const bool upright = screen.y > screen.x;
    SCOPED_TRACE(upright ? "upright" : "sideways");
    PanelCity c;
    c.device.phone = true;
    c.device.screenSize = screen;
    c.Select("KEEPER");
    c.Frames(1);
    const UiSystem& ui = c.scene().ui();
    const float unit = ui.ScaleOf(screen);
    const SceneObject* canvas = UiAccess::Element(c.scene(), "CanvasBuilding");
    ASSERT_NE(canvas, nullptr);
    for (const SceneObject* top : canvas->children()) {
      const auto* rt = top->Get<RectTransform>();
      const auto& placement = upright ? rt->uprightPhone : rt->sidewaysPhone;
      ASSERT_TRUE(placement && placement->size) << top->name() << " has no place of its own";
      const Rect r = ui.ScreenRect(*top, screen);
      EXPECT_NEAR(r.width, placement->size->x * unit, 1e-2) << top->name() << " shrinks";
      EXPECT_NEAR(r.height, placement->size->y * unit, 1e-2) << top->name() << " shrinks";
    }
    std::vector<const SceneObject*> pending(canvas->children().begin(), canvas->children().end());
    while (!pending.empty()) {
      const SceneObject* o = pending.back();
      pending.pop_back();
      for (const SceneObject* child : o->children()) pending.push_back(child);
      const Rect r = ui.ScreenRect(*o, screen);
      const auto* rt = o->Get<RectTransform>();
      if (!rt || rt->stretch) continue;
      EXPECT_TRUE(testing::InsideWindow(r, screen)) << o->name() << " leaves the window";
      if (const Text* text = o->Get<Text>()) {
        EXPECT_GE(text->fontSize, kSmallestText) << o->name();
      }
      if (HasHandler(*o)) {
        EXPECT_GE(std::min(r.width, r.height) / unit, kSmallestTarget - 0.01f)
            << o->name() << " is " << r.width / unit << " x " << r.height / unit << " units";
      }
    }
    const Rect panel = ui.ScreenRect(*UiAccess::Element(c.scene(), "BuildingPanel"), screen);
    if (upright) {
      EXPECT_LE(panel.width / unit, 680 + 0.01f);
      EXPECT_NEAR(panel.y + panel.height, screen.y - 20 * unit, 1e-2) << "it stands at the bottom";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapesTest,
                         ::testing::Values(Shape{{1280, 720}, 1}, Shape{{720, 1280}, 1},
                                           Shape{{2560, 1080}, 1}, Shape{{1280, 720}, 0.8f},
                                           Shape{{1280, 720}, 1.5f}, Shape{{720, 1280}, 1.5f},
                                           Shape{{844, 390}, 1, true}, Shape{{390, 844}, 1, true},
                                           Shape{{360, 740}, 1, true}, Shape{{740, 360}, 1, true},
                                           Shape{{390, 844}, 1.5f, true},
                                           Shape{{390, 844}, 0.8f, true}));

}  // namespace
}  // namespace mf
