// The city camera on the headless game: home views, orbit and offset, zoom limits, fly-to and
// fly-back, tap selection through the ray on layer 8, the blocked areas, the mode switch and the
// back key.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "ui/CameraButtons.h"
#include "ui/ControlInput.h"
#include "ui/Selectable.h"

namespace mf {
namespace {

constexpr float kDt = 0.05f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A city scene cut down to what the camera touches: the camera, the controller object with the
// camera buttons, the mode and pan/rotate buttons, one building and one empty lot on layer 8, a
// blocked area in the bottom-left corner, and the build panel's canvas.
class CameraFixture : public ::testing::Test {
 protected:
  // Builds the scene for a grid size; `mode` 0 or 1 is written to the store first, -1 keeps the
  // stored mode.
  void Load(int squares, int mode = 0) {
    prefs.SetInt("vir_squaresSize", squares);
    if (mode >= 0) prefs.SetInt("vir_mode", mode);
    game.RegisterScene(1, [](Scene& s) {
      SceneObject& cam = s.Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.Add<Camera>();
      cam.Add<ControlInput>();
      s.Create("Internal").SetTag("Internal");
      s.FindWithTag("Internal")->Add<CameraButtons>();
      for (const char* name : {"Button2D", "ButtonMoveLeft", "ButtonMoveRight", "ButtonMoveForward",
                               "ButtonMoveBackward", "ButtonRotateLeft", "ButtonRotateRight"}) {
        SceneObject& b = s.Create(name);
        auto& rect = b.Add<RectTransform>();
        rect.anchor = rect.pivot = {1, 0};
        rect.size = {10, 10};
        b.Add<Image>();
        b.Add<Button>();
      }
      SceneObject& area = s.Create(ControlInput::kZoomArea);
      auto& rect = area.Add<RectTransform>();
      rect.anchor = rect.pivot = {0, 1};
      rect.size = {300, 300};
      // The area's control sits in its far corner, away from the points the tests tap.
      SceneObject& zoom = s.Create("ButtonZoomIn", &area);
      auto& zoomRect = zoom.Add<RectTransform>();
      zoomRect.anchor = zoomRect.pivot = {1, 0};
      zoomRect.size = {50, 50};
      zoom.Add<Image>();
      zoom.Add<Button>();
      AddSelectable(s, "FLAT 01", "flat", {120, 0, 120});
      AddSelectable(s, "EMPTY 02", "empty", {60, 0, 120});
      SceneObject& build = s.Create("CanvasBuild");
      build.SetTag("CanvasBuild");
      build.Add<Canvas>().enabled = false;
    });
    ASSERT_TRUE(game.LoadSceneNow(1));
    game.Frame(kDt);  // Start()
  }

  static void AddSelectable(Scene& s, const char* name, const char* tag, Vec3 at) {
    testing::AddSelectable(s, name, tag, at);
  }

  // Turns the camera so that the building lies under a point of the blocked corner that no
  // button covers, and returns that point.
  Vec2 PutBuildingUnderTheZoomArea() {
    Vec2 point{5, device.screenSize.y - 5};
    cam().LookAt(Vec3{120, 20, 120});
    Ray ray = camera().ScreenPointToRay(point, device.screenSize);
    cam().SetPosition(Vec3{120, 20, 120} - ray.direction * 200);
    control().relativeDistance = cam().position();
    EXPECT_TRUE(
        Raycast(scene(), camera().ScreenPointToRay(point, device.screenSize), 1000, LayerMask(8)));
    return point;
  }

  Scene& scene() { return *game.scene(); }
  ControlInput& control() { return *scene().FindWithTag("MainCamera")->Get<ControlInput>(); }
  Camera& camera() { return *scene().FindWithTag("MainCamera")->Get<Camera>(); }
  SceneObject& cam() { return *scene().FindWithTag("MainCamera"); }
  // A projected point inside the window and below the 3D view's top bar.
  bool BelowTopBar(Vec3 p, Vec2 screen) {
    // The top bar takes one row on a wide screen, three on a narrow or upright one.
    const bool wide = scene().ui().ShapeOf(screen) == UiSystem::ScreenShape::Wide;
    const float topBar = scene().ui().ScaleOf(screen) * (wide ? 110.0f : 280.0f);
    return p.x >= 0 && p.x <= screen.x && p.y >= topBar && p.y <= screen.y;
  }
  Vec2 ScreenPointOf(Vec3 world) {
    Vec3 p = camera().WorldToScreenPoint(world, device.screenSize);
    return {p.x, p.y};
  }
  // A touch held down for one frame at a screen point and lifted on the next.
  void TapAt(Vec2 point) {
    game.input.Queue({InputEvent::Kind::TouchDown, 1, point});
    game.input.Queue({InputEvent::Kind::TouchUp, 1, point});
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game.Frame(kDt);
  }

  MemoryPreferences prefs;
  Device device;
  Game game{prefs, device};
};

TEST_F(CameraFixture, HomeViewForEachGridSize) {
  struct Case {
    int squares;
    Vec3 lookAt, home;
  };
  const Case cases[] = {
      {4, {90, 0, 90}, {90, 130, 264}},
      {5, {120, 0, 120}, {120, 160, 350}},
      {6, {150, 0, 150}, {150, 210, 396}},
      {1, {0, 0, 0}, {0, 0, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.squares);
    Load(c.squares);
    ExpectNear(control().cameraLookAtPoint, c.lookAt);
    ExpectNear(control().layoutHomeCamera, c.home);
    ExpectNear(cam().position(), control().homePositionCamera);
    ExpectNear(control().relativeDistance, control().homePositionCamera);
    EXPECT_FALSE(camera().orthographic);
  }
}

TEST_F(CameraFixture, HomeViewLooksAtTheMiddleOfTheCity) {
  Load(5);
  Vec3 toCentre = (control().cameraLookAtPoint - cam().position()).Normalized();
  ExpectNear(cam().forward(), toCentre, 1e-3f);
  // What the ray picks at the middle of the screen is the look-at point.
  Ray ray = camera().ScreenPointToRay(device.screenSize * 0.5f, device.screenSize);
  float t = -ray.origin.y / ray.direction.y;
  ExpectNear(ray.origin + ray.direction * t, control().cameraLookAtPoint, 0.05f);
}

TEST_F(CameraFixture, OrbitTurnsPositionAndOffsetByTheSameAngle) {
  Load(5);
  scene().ui().Invoke("OnClickRotateCameraLeft");
  Frames(20);  // 20 x 0.05 s x 50 deg/s = 50 degrees
  scene().ui().Invoke("OnReleaseRotateCameraLeft");
  Frames(1);
  EXPECT_NEAR(control().actualRotationAngle, 50, 1e-3f);
  Vec3 lookAt = control().cameraLookAtPoint;
  ExpectNear(cam().position() - lookAt,
             RotateAboutVertical(control().homePositionCamera - lookAt, 50), 0.05f);
  ExpectNear(control().cameraOffset, RotateAboutVertical({10, 30, 40}, 50), 1e-3f);

  scene().ui().Invoke("OnClickRotateCameraRight");
  Frames(30);
  scene().ui().Invoke("OnReleaseRotateCameraRight");
  EXPECT_NEAR(control().actualRotationAngle, -25, 1e-3f);
  ExpectNear(control().cameraOffset, RotateAboutVertical({10, 30, 40}, -25), 1e-3f);

  // A tapped building is then approached from the turned side.
  Vec3 building{120, 0, 120};
  TapAt(ScreenPointOf(building + Vec3{0, 20, 0}));
  ExpectNear(control().targetPosition, building + RotateAboutVertical({10, 30, 40}, -25), 1e-3f);
}

TEST_F(CameraFixture, ZoomInStopsAtTheLimitAndZoomOutHasNone) {
  Load(5);
  scene().ui().Invoke("OnClickCameraZoomIn");
  Frames(200);
  float dist = Distance(cam().position(), control().cameraLookAtPoint);
  EXPECT_LE(dist, 120.0f);
  EXPECT_GT(dist, 120.0f - 100 * kDt - 1e-3f);
  scene().ui().Invoke("OnReleaseCameraZoomIn");
  scene().ui().Invoke("OnClickCameraZoomOut");
  Frames(200);
  EXPECT_NEAR(Distance(cam().position(), control().cameraLookAtPoint), dist + 200 * 100 * kDt,
              0.5f);
}

TEST_F(CameraFixture, OrthographicZoomRefusesTheLastStep) {
  Load(5, 1);
  EXPECT_TRUE(camera().orthographic);
  const float start = camera().orthographicSize;
  EXPECT_GE(start, 100) << "never nearer than the standard size";
  float step = 100.0f / 3 * kDt;
  control().zoomIn = true;
  Frames(400);
  float size = camera().orthographicSize;
  // The step that would reach the limit is refused whole: the size stays above 50 instead of
  // being clipped to it, on the last multiple of the step.
  EXPECT_GT(size, 50);
  EXPECT_LE(size - step, 50 + 1e-3f);
  float steps = (start - size) / step;
  EXPECT_NEAR(steps, std::round(steps), 1e-2f);
  control().zoomIn = false;
  control().zoomOut = true;
  Frames(600);
  EXPECT_NEAR(camera().orthographicSize, size + 600 * step, 0.05f);
}

// The 2D home view shows the whole city: every corner of the grid, at the ground and at the top
// of the tallest buildings, inside the middle of the screen, clear of the top bar and the
// camera buttons, on every grid size and shape of window.
TEST_F(CameraFixture, The2DHomeViewShowsTheWholeCityOnEveryGridAndWindow) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{2560, 1080}}) {
    for (int squares : {3, 5, 7, 10}) {
      device.screenSize = screen;
      Load(squares, 1);
      Frames(1);
      for (Vec3 corner : ControlInput::CityCorners(squares)) {
        Vec2 p = ScreenPointOf(corner);
        EXPECT_TRUE(p.x >= 0.1f * screen.x && p.x <= 0.9f * screen.x && p.y >= 0.12f * screen.y &&
                    p.y <= 0.88f * screen.y)
            << squares << "x" << squares << " on " << screen.x << "x" << screen.y << ": corner "
            << corner.x << "," << corner.y << "," << corner.z << " at " << p.x << "," << p.y;
      }
    }
  }
}

// The 3D home view shows the whole city too: the outer corners of the outermost lots (so every
// building's corners), at the ground and at roof height, project inside the window and below the
// top bar, on every grid size and shape of window. Where the laid-out view already shows it all,
// the view stays as laid out; an upright window backs the camera away along the same line.
TEST_F(CameraFixture, The3DHomeViewShowsTheWholeCityOnEveryGridAndWindow) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{2560, 1080}}) {
    for (int squares : {3, 5, 7, 10, 20}) {
      device.screenSize = screen;
      Load(squares, 0);
      Frames(1);
      SCOPED_TRACE(::testing::Message()
                   << squares << "x" << squares << " on " << screen.x << "x" << screen.y);
      for (Vec3 corner : ControlInput::CityCorners(squares)) {
        Vec3 p = camera().WorldToScreenPoint(corner, screen);
        EXPECT_TRUE(p.z > 0 && BelowTopBar(p, screen))
            << "corner " << corner.x << "," << corner.y << "," << corner.z << " at " << p.x << ","
            << p.y;
      }
      Vec3 laidOut = control().layoutHomeCamera - control().cameraLookAtPoint;
      Vec3 shown = cam().position() - control().cameraLookAtPoint;
      // Under a top bar of one row the view keeps its line of sight; under three rows it is
      // raised to centre the city in the room the bar leaves.
      if (scene().ui().ShapeOf(screen) == UiSystem::ScreenShape::Wide) {
        EXPECT_NEAR(Dot(laidOut.Normalized(), shown.Normalized()), 1, 1e-4f) << "same line";
      }
      EXPECT_GE(shown.Length(), laidOut.Length() - 1e-3f);
    }
  }
  // At every interface size the city fills the room under the top bar (which grows with it),
  // rather than a strip of it.
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{720, 1280}}) {
    for (float interfaceScale : {0.8f, 1.0f, 1.3f, 1.5f}) {
      device.screenSize = screen;
      device.interfaceScale = interfaceScale;
      Load(7, 0);
      Frames(1);
      SCOPED_TRACE(::testing::Message()
                   << screen.x << "x" << screen.y << " at " << interfaceScale * 100 << " %");
      float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
      for (Vec3 corner : ControlInput::CityCorners(7)) {
        Vec3 p = camera().WorldToScreenPoint(corner, screen);
        EXPECT_TRUE(p.z > 0 && BelowTopBar(p, screen)) << p.x << "," << p.y;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
      }
      const float bar = scene().ui().ScaleOf(screen) *
                        (scene().ui().ShapeOf(screen) == UiSystem::ScreenShape::Wide ? 110 : 280);
      EXPECT_GT(std::max((bottom - top) / (screen.y - bar), (right - left) / screen.x), 0.8f)
          << "the city is a small part of the room";
    }
  }
  // An interface size set after the view came home (the settings, or the city's start) refits it.
  device.screenSize = {1280, 720};
  device.interfaceScale = 1;
  Load(7, 0);
  Frames(1);
  device.interfaceScale = 1.5f;
  Frames(1);
  for (Vec3 corner : ControlInput::CityCorners(7))
    EXPECT_TRUE(
        BelowTopBar(camera().WorldToScreenPoint(corner, device.screenSize), device.screenSize))
        << "the back row stayed under the bigger top bar";
  device.interfaceScale = 1;
  // The camera backs away no farther than it must: a little nearer, some corner leaves the view.
  // The upright window backs away from a 10x10 city much more than the wide one.
  std::vector<float> distances;
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}}) {
    device.screenSize = screen;
    Load(10, 0);
    Vec3 home = cam().position(), lookAt = control().cameraLookAtPoint;
    distances.push_back(Distance(home, lookAt));
    cam().SetPosition(lookAt + (home - lookAt) * 0.95f);
    bool allInside = true;
    for (Vec3 corner : ControlInput::CityCorners(10))
      allInside = allInside && BelowTopBar(camera().WorldToScreenPoint(corner, screen), screen);
    EXPECT_FALSE(allInside) << "nearer home on " << screen.x << "x" << screen.y;
  }
  EXPECT_GT(distances[1], 1.3f * distances[0]);
}

// From the 3D home view of any grid on any window a tap reaches every lot, the back row's too,
// however far the view had to back away to show the whole city.
TEST_F(CameraFixture, EveryLotCanBeTappedFromTheHomeView) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}, Vec2{2560, 1080}}) {
    for (int squares : {5, 9, 20}) {
      device.screenSize = screen;
      Load(squares, 0);
      Frames(1);
      const float last = float(squares - 1) * 60;
      for (Vec3 lot : {Vec3{0, 0, 0}, Vec3{last, 0, 0}, Vec3{0, 0, last}, Vec3{last, 0, last}}) {
        SceneObject& corner = testing::AddSelectable(scene(), "CORNER", "flat", lot);
        SCOPED_TRACE(::testing::Message() << squares << "x" << squares << " on " << screen.x << "x"
                                          << screen.y << ", lot " << lot.x << "," << lot.z);
        EXPECT_EQ(control().SelectableAt(ScreenPointOf(lot + Vec3{0, 20, 0})), &corner);
        scene().Destroy(corner);
        scene().ProcessRemovals(game.clock.now);
      }
    }
  }
}

// A window that changes shape while the view stands at home gets the home view of its new shape,
// in 3D and in 2D; a view the player has moved stays where it is.
TEST_F(CameraFixture, AWindowThatChangesShapeAtHomeGetsItsOwnHomeView) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode == 0 ? "3D" : "2D");
    device.screenSize = {1280, 720};
    Load(10, mode);
    Frames(1);
    const Vec3 wide = cam().position();
    const float wideSize = camera().orthographicSize;
    device.screenSize = {720, 1280};
    Frames(1);
    Vec3 tall = cam().position();
    float tallSize = camera().orthographicSize;
    device.screenSize = {1280, 720};
    Frames(1);
    ExpectNear(cam().position(), wide, 1e-3f);
    if (mode == 0) {
      EXPECT_GT(Distance(tall, control().cameraLookAtPoint),
                1.3f * Distance(wide, control().cameraLookAtPoint));
    } else {
      EXPECT_GT(tallSize, 1.3f * wideSize);
    }
    // Moved away from home, the view stays put through a change of shape.
    const std::string move = mode == 0 ? "RotateCameraRight" : "CameraMoveLeft";
    scene().ui().Invoke("OnClick" + move);
    Frames(10);
    scene().ui().Invoke("OnRelease" + move);
    Frames(1);
    const Vec3 turned = cam().position();
    device.screenSize = {720, 1280};
    Frames(1);
    ExpectNear(cam().position(), turned, 1e-3f);
  }
}

TEST_F(CameraFixture, TapOnBuildingFliesThereAndBack) {
  Load(5);
  Vec3 home = cam().position();
  Vec3 building{120, 0, 120};
  TapAt(ScreenPointOf(building + Vec3{0, 20, 0}));
  EXPECT_TRUE(control().cannotTouch);
  EXPECT_TRUE(control().animateCamera);
  ExpectNear(control().lastPosition, home);
  ExpectNear(control().targetPosition, building + Vec3{10, 30, 40});
  Frames(60);
  EXPECT_FALSE(control().animateCamera) << "arrival within 1 unit ends the fly-to";
  EXPECT_LT(Distance(cam().position(), control().targetPosition), 1);

  control().ResetCameraTargetPos();
  EXPECT_FALSE(control().cannotTouch);
  Frames(60);
  EXPECT_LT(Distance(cam().position(), home), 1);
}

TEST_F(CameraFixture, TapInFlatModeOpensWithoutMovingTheCamera) {
  Load(5, 1);
  Vec3 before = cam().position();
  TapAt(ScreenPointOf(Vec3{120, 20, 120}));
  EXPECT_TRUE(control().cannotTouch);
  EXPECT_FALSE(control().animateCamera);
  Frames(10);
  ExpectNear(cam().position(), before);
  control().ResetCameraTargetPos();  // closing the panel flies to where the camera already is
  Frames(10);
  ExpectNear(cam().position(), before, 1e-3f);
}

TEST_F(CameraFixture, TapOnEmptyLotOpensTheBuildPanel) {
  Load(5);
  TapAt(ScreenPointOf(Vec3{60, 20, 120}));
  EXPECT_TRUE(control().buildCanvasActive);
  EXPECT_TRUE(scene().FindWithTag("CanvasBuild")->Get<Canvas>()->enabled);
  EXPECT_TRUE(control().cannotTouch);
  ExpectNear(control().targetPosition, Vec3{70, 30, 160});
}

TEST_F(CameraFixture, NothingIsSelectedWhileBlocked) {
  struct Case {
    const char* what;
    void (*block)(ControlInput&);
    bool inZoomArea;
  };
  const Case cases[] = {
      {"a camera button held", [](ControlInput& c) { c.moveLeft = true; }, false},
      {"a tilt flag held", [](ControlInput& c) { c.rotateUp = true; }, false},
      {"a panel open", [](ControlInput& c) { c.cannotTouch = true; }, false},
      {"the quit dialog open", [](ControlInput& c) { c.quitDialog = true; }, false},
      {"the city paused", [](ControlInput& c) { c.pauseGame = true; }, false},
      {"inside a blocked area", [](ControlInput&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(5);
    c.block(control());
    Vec2 point = c.inZoomArea ? PutBuildingUnderTheZoomArea() : ScreenPointOf(Vec3{120, 20, 120});
    bool before = control().cannotTouch;
    TapAt(point);
    EXPECT_EQ(control().cannotTouch, before);
    EXPECT_FALSE(control().animateCamera);
    EXPECT_FALSE(control().buildCanvasActive);
  }
}

TEST_F(CameraFixture, AnAreaBlocksOnlyWhileItsControlsAreShown) {
  struct Case {
    const char* what;
    bool zoomShown;
    bool otherButtonOverArea;  // a shown button of another group laid over the area
    bool blocks;
  };
  const Case cases[] = {
      {"its button shown", true, false, true},
      {"its button hidden", false, false, false},
      {"its button hidden, another group's button over it", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(5);
    scene().Find("ButtonZoomIn")->Get<Image>()->enabled = c.zoomShown;
    scene().Find("ButtonZoomIn")->Get<Button>()->enabled = c.zoomShown;
    if (c.otherButtonOverArea) {
      auto* rect = scene().Find("ButtonRotateLeft")->Get<RectTransform>();
      rect->anchor = rect->pivot = {0, 1};
      rect->offset = {150, -150};
    }
    TapAt(PutBuildingUnderTheZoomArea());
    EXPECT_EQ(control().cannotTouch, !c.blocks) << "a selection sets cannotTouch";
  }
}

TEST_F(CameraFixture, ATouchSelectsWhereItEndsUnlessItTravelled) {
  // 12 reference pixels are 8 window pixels on the 1280 x 720 screen.
  struct Case {
    const char* what;
    Vec2 slide;
    bool selects;
  };
  const Case cases[] = {
      {"a still tap", {0, 0}, true},
      {"a wobble within the tap distance", {5, 5}, true},
      {"a drag that ends over the building", {40, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(5);
    Vec2 onBuilding = ScreenPointOf(Vec3{120, 20, 120});
    game.input.Queue({InputEvent::Kind::TouchDown, 1, onBuilding - c.slide});
    game.Frame(kDt);
    EXPECT_FALSE(control().cannotTouch) << "nothing is selected while the finger is down";
    game.input.Queue({InputEvent::Kind::TouchMove, 1, onBuilding});
    game.Frame(kDt);
    game.input.Queue({InputEvent::Kind::TouchUp, 1, onBuilding});
    game.Frame(kDt);
    EXPECT_EQ(control().cannotTouch, c.selects);
    EXPECT_EQ(control().animateCamera, c.selects);
  }
}

// Two fingers: down on both sides of a point, moved by `a` and `b` over one frame, then lifted.
struct FingerMove {
  Vec2 a0, b0, a1, b1;
};

void MoveTwoFingers(Game& game, const FingerMove& m) {
  game.input.Queue({InputEvent::Kind::TouchDown, 1, m.a0});
  game.input.Queue({InputEvent::Kind::TouchDown, 2, m.b0});
  game.Frame(kDt);
  game.input.Queue({InputEvent::Kind::TouchMove, 1, m.a1});
  game.input.Queue({InputEvent::Kind::TouchMove, 2, m.b1});
  game.Frame(kDt);
  game.input.Queue({InputEvent::Kind::TouchUp, 1, m.a1});
  game.input.Queue({InputEvent::Kind::TouchUp, 2, m.b1});
  game.Frame(kDt);
}

TEST_F(CameraFixture, TwoFingersZoomInThreeDimensionsAndNeverSelect) {
  Load(5);
  Vec2 onBuilding = ScreenPointOf(Vec3{120, 20, 120});
  Vec3 lookAt = control().cameraLookAtPoint;
  float before = Distance(cam().position(), lookAt);
  // One finger still on the building, the other moving away to twice the distance: the camera
  // comes halfway closer, and the still finger selects nothing when it lifts.
  MoveTwoFingers(game,
                 {onBuilding, onBuilding + Vec2{40, 0}, onBuilding, onBuilding + Vec2{80, 0}});
  EXPECT_NEAR(Distance(cam().position(), lookAt), std::max(before / 2, control().maxZoomIn), 0.5f);
  EXPECT_FALSE(control().cannotTouch) << "lifting two fingers over a building is no tap";
  float closer = Distance(cam().position(), lookAt);
  MoveTwoFingers(game, {{500, 300}, {700, 300}, {550, 300}, {650, 300}});  // pinch to half
  EXPECT_NEAR(Distance(cam().position(), lookAt), closer * 2, 0.5f);
}

TEST_F(CameraFixture, TwoFingersMovingTogetherOrbitInThreeDimensionsAndPanTheMap) {
  Load(5);
  float angle = control().actualRotationAngle;
  MoveTwoFingers(game, {{500, 300}, {700, 300}, {600, 300}, {800, 300}});
  EXPECT_FLOAT_EQ(control().actualRotationAngle, angle - 100 * 0.3f);

  Load(5, 1);
  Vec3 start = cam().position();
  Vec2 under = ScreenPointOf(Vec3{120, 0, 120});
  MoveTwoFingers(game, {under - Vec2{50, 0}, under + Vec2{50, 0}, under - Vec2{20, -30},
                        under + Vec2{80, 30}});
  EXPECT_NE(cam().position(), start);
  Vec2 now = ScreenPointOf(Vec3{120, 0, 120});
  EXPECT_NEAR(now.x, under.x + 30, 1) << "the map follows the fingers";
  EXPECT_NEAR(now.y, under.y + 30, 1);
}

TEST_F(CameraFixture, FlyToTakesPrecedenceOverHeldButtons) {
  Load(5);
  control().SetCameraTargetPos({0, 0, 0});
  EXPECT_TRUE(control().cannotTouch);
  ExpectNear(control().targetPosition, {10, 30, 40});
  control().rotateLeft = true;
  Vec3 before = cam().position();
  game.Frame(kDt);
  EXPECT_FLOAT_EQ(control().actualRotationAngle, 0);
  ExpectNear(cam().position(), Lerp(before, {10, 30, 40}, 10 * kDt), 1e-3f);
}

TEST_F(CameraFixture, ModeButtonTogglesPersistsAndIsRestored) {
  Load(5);
  auto shown = [this](const char* name) { return scene().Find(name)->Get<Button>()->enabled; };
  EXPECT_TRUE(shown("ButtonRotateLeft"));
  EXPECT_FALSE(shown("ButtonMoveLeft"));
  EXPECT_EQ(scene().Find("Button2D")->Get<Image>()->sprite, control().sprite2d);

  scene().ui().Invoke("OnClick2D");
  EXPECT_EQ(control().mode, 1);
  EXPECT_EQ(prefs.GetInt("vir_mode", 0), 1);
  EXPECT_TRUE(camera().orthographic);
  EXPECT_FALSE(shown("ButtonRotateLeft"));
  EXPECT_FALSE(scene().Find("ButtonRotateRight")->Get<Image>()->enabled);
  EXPECT_TRUE(shown("ButtonMoveForward"));
  EXPECT_EQ(scene().Find("Button2D")->Get<Image>()->sprite, control().sprite3d);
  // The 2D view is the home view turned 45 degrees about the look-at point.
  Vec3 lookAt = control().cameraLookAtPoint;
  ExpectNear(cam().position() - lookAt,
             RotateAboutVertical(control().homePositionCamera - lookAt, 45), 0.01f);

  Load(5, -1);  // the scene restarts with the stored mode
  EXPECT_EQ(control().mode, 1);
  EXPECT_TRUE(camera().orthographic);
  scene().ui().Invoke("OnClick2D");
  EXPECT_EQ(prefs.GetInt("vir_mode", 1), 0);
  EXPECT_FALSE(camera().orthographic);
  ExpectNear(cam().position(), control().homePositionCamera);
}

TEST_F(CameraFixture, PanButtonsMoveAlongTheCameraAxes) {
  Load(5, 1);
  struct Case {
    const char* press;
    const char* release;
    Vec3 local;
  };
  const Case cases[] = {
      {"OnClickCameraMoveLeft", "OnReleaseCameraMoveLeft", {-1, 0, 0}},
      {"OnClickCameraMoveRight", "OnReleaseCameraMoveRight", {1, 0, 0}},
      {"OnClickCameraMoveForward", "OnReleaseCameraMoveForward", {0, 1, 0}},
      {"OnClickCameraMoveBackward", "OnReleaseCameraMoveBackward", {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    Vec3 before = cam().position();
    scene().ui().Invoke(c.press);
    Frames(10);
    scene().ui().Invoke(c.release);
    Frames(1);
    ExpectNear(cam().position(), before + cam().rotation() * (c.local * (30 * 10 * kDt)), 1e-2f);
  }
  scene().ui().Invoke("OnClickCameraHome");
  ExpectNear(cam().position() - control().cameraLookAtPoint,
             RotateAboutVertical(control().homePositionCamera - control().cameraLookAtPoint, 45),
             0.01f);
}

TEST_F(CameraFixture, BackKeyClosesTheOpenPanelOrOpensTheQuitDialog) {
  struct Case {
    bool build, quit, building, powerUp;
    const char* expected;
  };
  const Case cases[] = {
      {true, true, true, true, "OnClickCancelBuild"},
      {false, false, false, false, "ShowQuitToMenu"},
      {false, false, true, true, "OnClickCancelBuilding"},
      {false, false, false, true, "OnClickCancelPowerups"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Load(5);
    std::vector<std::string> called;
    for (const char* h : {"OnClickCancelBuild", "HideQuitToMenu", "ShowQuitToMenu",
                          "OnClickCancelBuilding", "OnClickCancelPowerups"})
      scene().ui().Bind(h, [&called, h] { called.push_back(h); });
    ControlInput& ci = control();
    ci.buildCanvasActive = c.build;
    ci.quitCanvasActive = c.quit;
    ci.buildingCanvasActive = c.building;
    ci.powerUpCanvasActive = c.powerUp;
    game.input.Queue({InputEvent::Kind::KeyDown, 0, {}, 0, Key::Back});
    game.Frame(kDt);
    EXPECT_EQ(called, std::vector<std::string>{c.expected});
    game.input.Queue({InputEvent::Kind::KeyUp, 0, {}, 0, Key::Back});
    ci.pauseGame = true;
    game.input.Queue({InputEvent::Kind::KeyDown, 0, {}, 0, Key::Back});
    Frames(2);
    EXPECT_EQ(called.size(), 1u) << "a paused city with no dialog open ignores the back key";
    game.input.Queue({InputEvent::Kind::KeyUp, 0, {}, 0, Key::Back});
    Frames(1);
  }
}

TEST_F(CameraFixture, DesktopWheelAndArrowKeys) {
  Load(5);
  float before = Distance(cam().position(), control().cameraLookAtPoint);
  game.input.Queue({InputEvent::Kind::Wheel, 0, {}, 2});
  game.Frame(kDt);
  EXPECT_NEAR(Distance(cam().position(), control().cameraLookAtPoint),
              before - 2 * ControlInput::kWheelStep, 1e-2f);
  game.input.Queue({InputEvent::Kind::KeyDown, 0, {}, 0, Key::Left});
  Frames(10);
  game.input.Queue({InputEvent::Kind::KeyUp, 0, {}, 0, Key::Left});
  Frames(1);
  EXPECT_NEAR(control().actualRotationAngle, 10 * 50 * kDt, 1e-3f);
}

// However far the wheel turns in one frame (many notches, or one huge move), zooming in stops at
// the limit: the camera never lands on its look-at point, and the next zoom still moves it sanely.
TEST_F(CameraFixture, WheelZoomStaysWithinItsLimitsWhateverTheWheelSays) {
  struct Case {
    int mode;
    std::vector<float> frameWheels;  // the wheel moves of one frame
  };
  const Case cases[] = {
      {0, {100}}, {0, std::vector<float>(15, 1)}, {0, {1000, 1000}},
      {1, {100}}, {1, std::vector<float>(15, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << c.mode << ", " << c.frameWheels.size() << " moves");
    Load(5, c.mode);
    for (int frame = 0; frame < 3; ++frame) {
      for (float w : c.frameWheels) game.input.Queue({InputEvent::Kind::Wheel, 0, {}, w});
      game.Frame(kDt);
      if (c.mode == 0)
        EXPECT_GE(Distance(cam().position(), control().cameraLookAtPoint),
                  control().maxZoomIn - 1e-2f);
      else
        EXPECT_GT(camera().orthographicSize, control().maxZoomInOrtho);
    }
    // Zooming out again works from there.
    float near = Distance(cam().position(), control().cameraLookAtPoint);
    float size = camera().orthographicSize;
    game.input.Queue({InputEvent::Kind::Wheel, 0, {}, -1});
    game.Frame(kDt);
    if (c.mode == 0)
      EXPECT_NEAR(Distance(cam().position(), control().cameraLookAtPoint),
                  near + ControlInput::kWheelStep, 1e-2f);
    else
      EXPECT_NEAR(camera().orthographicSize, size + ControlInput::kWheelStep / 3, 1e-3f);
  }
}

}  // namespace
}  // namespace mf
