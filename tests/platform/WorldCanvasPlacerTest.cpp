// The buildings' floating displays float where their building is drawn, so a click on them lands
// on what is seen.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "platform/WorldCanvasPlacer.h"

namespace mf {
namespace {

// The scene's main camera, above and behind the origin, looking at it.
void AddCamera(Scene& s) {
  SceneObject& cam = s.Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.SetPosition({0, 100, -200});
  cam.LookAt({0, 0, 0});
  cam.Add<Camera>();
}

TEST(WorldCanvasPlacer, CanvasesOnWorldObjectsFollowTheirObjectOnScreen) {
  MemoryPreferences prefs;
  Device device;
  Game game(prefs, device);
  game.RegisterScene(0, [](Scene& s) {
    AddCamera(s);
    for (auto [name, at] :
         {std::pair{"InFront", Vec3{30, 20, 0}}, std::pair{"Behind", Vec3{0, 100, -400}},
          std::pair{"Parked", Vec3{0, -1000, 400}}}) {
      SceneObject& building = s.Create(name);
      building.SetPosition(at);
      SceneObject& display = s.Create("Display", &building);
      display.Add<Canvas>();
      display.Add<RectTransform>().size = {160, 70};
    }
    // A slider that only holds a health value for a bar made of meshes.
    SceneObject& barricade = s.Create("Barricade");
    s.Create("HealthBar", &barricade).Add<Slider>();
    SceneObject& hud = s.Create("Hud");
    hud.Add<Canvas>();
    hud.Add<RectTransform>();
    SceneObject& panel = s.Create("Panel", &hud);
    panel.Add<Canvas>();
    panel.Add<RectTransform>().offset = {5, 5};
  });
  game.LoadSceneNow(0);
  Scene& scene = *game.scene();
  Vec2 screen{1280, 720};
  WorldCanvasPlacer::Place(scene, screen);

  const Camera& camera = *scene.FindWithTag("MainCamera")->Get<Camera>();
  SceneObject& front = *scene.Find("InFront/Display");
  Vec3 expected = camera.WorldToScreenPoint(front.position(), screen);
  Vec2 centre = scene.ui().ScreenRect(front, screen).Centre();
  EXPECT_NEAR(centre.x, expected.x, 0.5f);
  EXPECT_NEAR(centre.y, expected.y, 0.5f);

  Rect behind = scene.ui().ScreenRect(*scene.Find("Behind/Display"), screen);
  EXPECT_LT(behind.x + behind.width, 0) << "a display behind the camera is not drawn on the screen";
  Rect parked = scene.ui().ScreenRect(*scene.Find("Parked/Display"), screen);
  EXPECT_LT(parked.x + parked.width, 0) << "a template's display under the ground is not drawn";

  EXPECT_EQ(scene.Find("Hud/Panel")->Get<RectTransform>()->offset, (Vec2{5, 5}))
      << "screen canvases stay put";

  // The displays are drawn (and hit-tested) under the screen's interface; a lone slider on a 3D
  // object is not an element of its own.
  auto shown = scene.ui().ShownElements(screen);
  auto at = [&](const SceneObject* o) {
    return std::find_if(shown.begin(), shown.end(), [o](auto& e) { return e.object == o; }) -
           shown.begin();
  };
  ASSERT_LT(at(&front), long(shown.size()));
  EXPECT_LT(at(&front), at(scene.Find("Hud")));
  EXPECT_EQ(at(scene.Find("Barricade/HealthBar")), long(shown.size()));
}

// The game's frames only mark the displays as moved; they are placed when the interface is next
// laid out (drawn, hit-tested or dumped), for the camera as it stands then.
TEST(WorldCanvasPlacer, FramesLeaveThePlacingToTheNextLayout) {
  MemoryPreferences prefs;
  Device device;
  device.screenSize = {1280, 720};
  Game game(prefs, device);
  game.RegisterScene(0, [](Scene& s) {
    AddCamera(s);
    SceneObject& building = s.Create("Building");
    building.SetPosition({30, 20, 0});
    SceneObject& display = s.Create("Display", &building);
    display.Add<Canvas>();
    display.Add<RectTransform>().size = {160, 70};
  });
  game.LoadSceneNow(0);
  Scene& scene = *game.scene();
  SceneObject& display = *scene.Find("Building/Display");
  const Vec2 screen = device.screenSize;
  game.Frame(1.0f / 30);
  Vec2 first = scene.ui().ScreenRect(display, screen).Centre();

  SceneObject& cam = *scene.FindWithTag("MainCamera");
  cam.SetPosition({-60, 100, -200});
  cam.LookAt({0, 0, 0});
  for (int i = 0; i < 3; ++i) game.Frame(1.0f / 30);
  Vec2 unplaced = display.Get<RectTransform>()->offset;
  Vec2 moved = scene.ui().ScreenRect(display, screen).Centre();
  EXPECT_FALSE(display.Get<RectTransform>()->offset == unplaced)
      << "the layout places the display for the camera as it stands";
  Vec3 expected = cam.Get<Camera>()->WorldToScreenPoint(display.position(), screen);
  EXPECT_NEAR(moved.x, expected.x, 0.5f);
  EXPECT_NEAR(moved.y, expected.y, 0.5f);
  EXPECT_GT(Distance(first, moved), 10.0f) << "the camera moved the display";
}

}  // namespace
}  // namespace mf
