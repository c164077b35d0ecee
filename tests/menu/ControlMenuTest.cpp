#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MenuFixture.h"
#include "platform/Camera.h"
#include "scenes/MenuTemplates.h"

namespace mf {
namespace {

using testing::MenuGame;
using K = InputEvent::Kind;

// A menu whose camera has finished its first glide to the selected level.
struct SettledMenu : MenuGame {
  // Opening starts a glide at 0.3 units a frame, so 60 frames cover up to 18 units, enough to
  // bring the camera to rest at level 1.
  SettledMenu() {
    Open();
    Frames(60);
  }
  // Projects a point 0.3 above the marker's origin through the camera as it stands now. The result
  // goes stale once the camera moves, so take it just before the input that uses it.
  Vec2 ScreenPointOf(int level) {
    Vec3 p = camera().Get<Camera>()->WorldToScreenPoint(
        map().menuArray[level]->position() + Vec3{0, 0.3f, 0}, device.screenSize);
    return {p.x, p.y};
  }
  // One event gets one frame, so a press and its release are seen in separate frames, as with a
  // real finger.
  void Touch(K kind, Vec2 at) {
    Queue(kind, at);
    Frames(1);
  }
  void Tap(Vec2 at) {
    Touch(K::TouchDown, at);
    Touch(K::TouchUp, at);
  }
};

TEST(MenuCamera, FirstGlideReachesTheSelectedMarkerAtPointThreeUnitsAFrame) {
  MenuGame t;
  t.Open();
  const Vec3 start = kMenuCameraStart;
  // Level 1 stands at x = 2, z = 0, and the camera rests 1 to the left and 4 in front of it, at x
  // = 1, z = -4.
  const Vec3 goal{2 * 1 - 1, start.y, 0 - 4};  // marker of level 1 plus the offset
  // Opening the menu has already run one frame of the glide, hence exactly one step from the
  // start.
  EXPECT_NEAR(Distance(t.camera().position(), start), 0.3f, 1e-5f);
  EXPECT_TRUE(t.control().areaClicked);
  t.Frames(60);
  EXPECT_EQ(t.camera().position(), goal);
  EXPECT_FALSE(t.control().areaClicked);
  EXPECT_FALSE(t.control().mouseMoving);
}

TEST(MenuCamera, DragsShiftTheTargetByPixelsTimesDeltaAndSpeed) {
  struct Case {
    Vec2 drag;
    Vec3 shift;
  };
  // At 30 frames per second: 100 px right is 1 unit in +x; 100 px up is 4/3 units in +z.
  const Case cases[] = {
      {{100, 0}, {1, 0, 0}},
      {{-50, 0}, {-0.5f, 0, 0}},
      {{0, -100}, {0, 0, 4.0f / 3}},
      {{30, 60}, {0.3f, 0, -0.8f}},
  };
  // The expected shifts amount to pixels / 30 times 0.3 in x and 0.4 in z. Screen y grows
  // downwards, so the drag {30, 60} gives 30 / 30 * 0.3 = 0.3 and -(60 / 30 * 0.4) = -0.8.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drag.x) + "," + std::to_string(c.drag.y));
    SettledMenu t;
    const Vec2 from{1000, 700};
    const Vec3 before = t.camera().position();
    t.Touch(K::TouchDown, from);
    t.Touch(K::TouchMove, from + c.drag);
    EXPECT_TRUE(t.control().mouseMoving);
    const Vec3 target = t.control().newTargetPoint;
    EXPECT_NEAR(target.x - before.x, c.shift.x, 1e-4f);
    EXPECT_EQ(target.y, before.y) << "the height never changes";
    EXPECT_NEAR(target.z - before.z, c.shift.z, 1e-4f);
  }
}

TEST(MenuCamera, AGlideThatWouldLeaveTheBoxStopsWhereTheCameraIs) {
  SettledMenu t;
  // One step of 0.3 towards x = 30 would put the camera at 25.1. The step is dropped whole rather
  // than cut short at the edge, and the target falls back to the camera so that the glide ends.
  t.camera().SetPosition({24.8f, 10, 5});
  t.control().newTargetPoint = {30, 10, 5};
  t.control().mouseMoving = true;
  t.Frames(1);
  EXPECT_EQ(t.camera().position(), (Vec3{24.8f, 10, 5}));
  EXPECT_EQ(t.control().newTargetPoint, t.camera().position());
  EXPECT_FALSE(t.control().mouseMoving);
  // Inside the box the same glide goes on.
  t.control().newTargetPoint = {20, 10, -9.5f};
  t.control().mouseMoving = true;
  // The new target is about 15 units away, so one frame moves the camera but cannot finish the
  // glide.
  t.Frames(1);
  EXPECT_LT(t.camera().position().x, 24.8f);
  EXPECT_TRUE(t.control().mouseMoving);
}

TEST(MenuCamera, TapOnAnOpenMarkerSelectsItAndGlidesThere) {
  SettledMenu t;
  const Vec2 at = t.ScreenPointOf(23);
  // Level 23 is locked in a fresh store, where 20 levels are open. Raising the limit after the
  // menu has opened shows that the tap reads the store at that moment.
  t.prefs.SetInt("vir_missionMax", 30);
  t.Tap(at);
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 23);
  EXPECT_EQ(t.ColumnMaterial(23), "MarkerSelected");
  const Vec3 marker = t.map().menuArray[23]->position();
  EXPECT_EQ(t.control().newTargetPoint, (Vec3{marker.x - 1, kMenuCameraStart.y, marker.z - 4}));
  t.Frames(60);
  EXPECT_EQ(t.camera().position(), t.control().newTargetPoint);
}

TEST(MenuCamera, TheMouseActsAsATouch) {
  SettledMenu t;
  const Vec2 at = t.ScreenPointOf(12);
  t.Queue(K::MouseDown, at);
  t.Frames(1);
  t.Queue(K::MouseUp, at);
  t.Frames(1);
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 12);

  // The drag needs a fresh menu because the click above has set off a glide to level 12.
  SettledMenu drag;
  const Vec3 before = drag.camera().position();
  drag.Queue(K::MouseDown, {1000, 700});
  drag.Frames(1);
  drag.Queue(K::MouseMove, {1100, 700});
  drag.Frames(1);
  EXPECT_TRUE(drag.control().mouseMoving);
  EXPECT_NEAR(drag.control().newTargetPoint.x - before.x, 1, 1e-4f);
  drag.Frames(1);  // held still: no further shift
  EXPECT_NEAR(drag.control().newTargetPoint.x - before.x, 1, 1e-4f);
}

TEST(MenuCamera, TapsThatSelectNothing) {
  struct Case {
    const char* what;
    int missionMax;
    std::vector<const char*> clicks;  // buttons clicked before the tap
  };
  // Level 12 would be open with a limit of 20, so in the dialog cases only the dialog can block
  // the tap. In the third case the settings dialog stays open after the language dialog closes, so
  // closing one must not free the map.
  const Case cases[] = {
      {"a locked level", 10, {}},
      {"a dialog is open", 20, {"SettingsButton"}},
      {"one of two dialogs closed again",
       20,
       {"SettingsButton", "LanguageButton", "LanguageCancelButton"}},
      {"the tutorial prompt is open", 20, {"TutorialButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettledMenu t;
    t.prefs.SetInt("vir_missionMax", c.missionMax);
    for (const char* button : c.clicks) t.Click(button);
    const Vec3 target = t.control().newTargetPoint;
    t.Tap(t.ScreenPointOf(12));
    EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), 1);
    EXPECT_EQ(t.ColumnMaterial(1), "MarkerSelected");
    EXPECT_EQ(t.control().newTargetPoint, target);
  }
}

TEST(MenuCamera, OnlyATouchThatDidNotTravelSelects) {
  // 12 reference pixels are 12 window pixels on the 1920 x 1080 screen.
  struct Case {
    const char* what;
    Vec2 from;  // where the touch went down, from the marker
    bool selects;
  };
  // The offset {6, 6} is about 8.5 px from the marker, under the limit of 12; {80, 0} is far over
  // it.
  const Case cases[] = {
      {"a wobble within the tap distance", {6, 6}, true},
      {"a drag that ends over the marker", {80, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettledMenu t;
    t.prefs.SetInt("vir_missionMax", 20);
    const Vec2 marker = t.ScreenPointOf(12);
    t.Touch(K::TouchDown, marker + c.from);
    t.Touch(K::TouchMove, marker + c.from * 0.5f);
    t.Touch(K::TouchMove, marker);
    // Both cases release exactly on the marker, so a check of the release point alone could not
    // tell them apart.
    t.Touch(K::TouchUp, marker);
    EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), c.selects ? 12 : 1);
  }
}

TEST(MenuCamera, TouchesOverTheButtonsTheBannerOrTheLeftPanelAreIgnored) {
  SettledMenu probe;
  const Vec2 screen = probe.device.screenSize;
  auto centre = [&](const char* name) {
    return probe.scene().ui().ScreenRect(*probe.scene().Find(name), screen).Centre();
  };
  struct Place {
    const char* what;
    Vec2 at;
    bool release;  // a release over Play would press it
  };
  const Place places[] = {
      {"Play", centre("PlayButton"), false},
      {"prize", centre("PrizeButton"), true},
      {"banner", {1500, 40}, true},
      {"left panel", {120, 1060}, true},
  };
  // A 40 px drag on the free map would count as a drag and shift the target by 0.4 units, so a
  // touch that slipped through would show here.
  for (const auto& [what, at, release] : places) {
    SCOPED_TRACE(what);
    SettledMenu t;
    const Vec3 camera = t.camera().position();
    t.Touch(K::TouchDown, at);
    t.Touch(K::TouchMove, at + Vec2{40, 0});
    if (release) t.Touch(K::TouchUp, at + Vec2{40, 0});
    EXPECT_FALSE(t.control().mouseMoving);
    EXPECT_FALSE(t.control().areaClicked);
    // A glide begun by mistake would take effect in later frames, so the camera is watched a
    // little longer.
    t.Frames(5);
    EXPECT_EQ(t.camera().position(), camera);
  }
}

// On an upright phone the side panel's buttons take the bottom of the screen, across its whole
// width: a sideways drag over the map above them moves the camera, one over the panel does not.
TEST(MenuCamera, OnAnUprightPhoneADragOverTheMapMovesItAndOneOverThePanelDoesNot) {
  for (bool overThePanel : {false, true}) {
    SCOPED_TRACE(overThePanel ? "over the panel" : "over the map");
    MenuGame t;
    t.device.phone = true;
    t.device.screenSize = {390, 844};
    t.Open();
    t.Frames(60);
    const Rect panel = t.scene().ui().ScreenRect(*t.scene().Find("LeftPanel"), t.device.screenSize);
    const Vec2 from{300, overThePanel ? panel.Centre().y : panel.y - 60};
    const Vec3 camera = t.camera().position();
    for (Vec2 at : {from, from - Vec2{80, 0}, from - Vec2{160, 0}}) {
      t.Queue(at == from ? K::TouchDown : K::TouchMove, at);
      t.Frames(1);
    }
    t.Queue(K::TouchUp, from - Vec2{160, 0});
    t.Frames(10);
    EXPECT_EQ(t.camera().position() != camera, !overThePanel);
  }
}

}  // namespace
}  // namespace mf
