// The 3D pass on real OpenGL contexts (desktop 3.3 core and ES 3.0). A frame drawn after the
// camera moved (orbit, zoom, a flight toward a building, a pan of the 2D view) is the frame a
// fresh renderer draws of the same view, at the quality levels that draw scaled down, straight
// into the window, and multisampled with bloom; a walking figure changes the picture from one
// frame to the next near and far; a thing behind a wall stays hidden and a moved wall shows at
// once in its new place; a building built, destroyed, grown or with its lights out, and a lamp
// moved, show at once, as a fresh renderer draws it; a lamp lights only what it reaches; a floor's
// windows show on its walls and not on its top. Needs a display (`make test` gives one); skipped
// without.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GlContexts.h"
#include "frontend/Gl.h"
#include "frontend/Renderer3D.h"
#include "platform/Camera.h"
#include "platform/Renderers.h"
#include "platform/TestGame.h"

namespace mf {
namespace {

constexpr int kSize = 64;  // the test window's drawable
constexpr Vec2 kFrame{float(kSize), float(kSize)};

std::vector<uint8_t> ReadFrame() {
  std::vector<uint8_t> px(kSize * kSize * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

struct Reddish {
  int left = 0, right = 0;  // red pixels in the left and right halves of the picture
};

Reddish ReadRed() {
  std::vector<uint8_t> px = ReadFrame();
  Reddish red;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const uint8_t* p = &px[(y * kSize + x) * 4];
      if (p[0] > 120 && p[1] < 60 && p[2] < 60) ++(x < kSize / 2 ? red.left : red.right);
    }
  return red;
}

// Pixels whose colour differs by more than a step of rounding between two frames.
int ChangedPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int changed = 0;
  for (size_t i = 0; i < a.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(int(a[i + c]) - int(b[i + c])) > 2) {
        ++changed;
        break;
      }
  return changed;
}

SceneObject& AddCamera(Scene& s, Vec3 at, Vec3 target) {
  s.renderSettings.clearColor = {0, 0, 0.3f, 1};
  SceneObject& camera = s.Create("Camera");
  camera.SetTag("MainCamera");
  camera.Add<Camera>();
  camera.SetPosition(at);
  camera.LookAt(target);
  return camera;
}

SceneObject& AddThing(Scene& s, Vec3 at, Vec3 scale, MeshShape shape, const Material* look) {
  SceneObject& o = s.Create("Thing");
  auto& mesh = o.Add<MeshRenderer>();
  mesh.mesh = shape;
  mesh.material = look;
  o.localScale = scale;
  o.SetPosition(at);
  return o;
}

SceneObject& AddFigure(Scene& s, Vec3 at, float height, bool walking = false) {
  SceneObject& figure = AddThing(s, at, Vec3::One() * height, MeshShape::Figure,
                                 &s.materials.Define("red", {1, 0, 0, 1}));
  if (walking) figure.Add<Animator>().SetBool("walk", true);
  return figure;
}

SceneObject& AddWall(Scene& s, float left) {
  return AddThing(s, {left, 0, -10}, {40, 60, 1}, MeshShape::Box,
                  &s.materials.Define("grey", {0.5f, 0.5f, 0.5f, 1}));
}

// Where the street's lamp stands: before the building's front, which it lights.
constexpr Vec3 kStreetLamp{5, 20, -14};

// A small street: ground, a lit building, a roof, translucent glass, a walking figure near and
// one far, all lit and fogged, a lamp; the camera looks at it from above, as the city's camera
// does.
SceneObject& BuildStreet(Scene& s) {
  s.renderSettings.fog = true;
  s.renderSettings.fogDensity = 0.004f;
  Material& ground = s.materials.Define("ground", {0.3f, 0.5f, 0.3f, 1});
  Material& wall = s.materials.Define("wall", {0.7f, 0.6f, 0.4f, 1});
  wall.pattern = WindowPattern::Lit;
  Material& glass = s.materials.Define("glass", {0.2f, 0.6f, 0.9f, 0.5f});
  AddThing(s, {0, 0, 0}, {400, 1, 400}, MeshShape::Plane, &ground);
  AddThing(s, {0, 15, 0}, {20, 30, 20}, MeshShape::Box, &wall);
  AddThing(s, {0, 30, 0}, {20, 8, 20}, MeshShape::Roof, &wall);
  AddThing(s, {25, 5, 5}, {8, 10, 8}, MeshShape::Cylinder, &glass);
  AddFigure(s, {-15, 0, 12}, 4, true);
  AddFigure(s, {120, 0, 160}, 6, true);
  SceneObject& lamp = s.Create("Lamp");
  lamp.SetPosition(kStreetLamp);
  auto& light = lamp.Add<PointLight>();
  light.range = 30;
  light.intensity = 3;
  SceneObject& camera = AddCamera(s, {40, 60, -80}, {0, 10, 0});
  camera.Get<Camera>()->bloom = true;  // drawn only where the level has bloom
  return camera;
}

struct CameraStep {
  const char* name;
  bool orthographic;
  std::function<void(SceneObject& camera, float t)> move;  // t: 0..1 along the step
};

const CameraStep kSteps[] = {
    {"Orbit", false,
     [](SceneObject& c, float t) {
       c.RotateAround({0, 10, 0}, Vec3::Up(), 40 * t);
     }},
    {"Zoom", false,
     [](SceneObject& c, float t) {
       c.SetPosition(Lerp({40, 60, -80}, {0, 10, 0}, 0.5f * t));
     }},
    {"Fly", false,
     [](SceneObject& c, float t) {
       c.SetPosition(Lerp({40, 60, -80}, {10, 40, -40}, t));
       c.LookAt({0, 10, 0});
     }},
    {"Pan2D", true,
     [](SceneObject& c, float) {
       c.TranslateLocal({4, 2, 0});
     }},
};

// Changes to the city the renderer keeps baked geometry of: each is drawn at once, as a fresh
// renderer draws it.
struct SceneChange {
  const char* name;
  std::function<void(Scene& s)> apply;
};

// The lit building of BuildStreet, the second thing it puts up.
SceneObject& StreetBuilding(Scene& s) { return *s.Objects()[1]; }

const SceneChange kChanges[] = {
    {"Built",
     [](Scene& s) {
       AddThing(s, {-20, 10, 10}, {12, 20, 12}, MeshShape::Box, s.materials.Find("wall"));
     }},
    {"Destroyed", [](Scene& s) { s.Destroy(StreetBuilding(s)); }},
    {"Grown",
     [](Scene& s) {
       StreetBuilding(s).localScale = {20, 50, 20};
       StreetBuilding(s).SetPosition({0, 25, 0});
     }},
    {"LampMoved",
     [](Scene& s) {
       for (SceneObject* o : s.Objects())
         if (o->Get<PointLight>()) o->SetPosition({-40, 4, 40});
     }},
    {"LightsOut",
     [](Scene& s) {
       Material& dark = s.materials.Define("dark wall", {0.7f, 0.6f, 0.4f, 1});
       dark.pattern = WindowPattern::Dark;
       StreetBuilding(s).Get<MeshRenderer>()->material = &dark;
     }},
};

class SceneChangeTest : public ::testing::TestWithParam<int> {};

TEST_P(SceneChangeTest, FrameAfterTheChangeIsTheFreshRenderersFrame) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  const SceneChange& change = kChanges[GetParam()];
  testing::InEachGlContext([&] {
    testing::TestGame t;
    Scene& scene = t.Load([&](Scene& s) { BuildStreet(s); });
    Renderer3D kept, fresh;
    std::string error;
    ASSERT_TRUE(kept.Init(&error)) << error;
    ASSERT_TRUE(fresh.Init(&error)) << error;
    for (int frame = 0; frame < 3; ++frame) kept.Draw(scene, t.game, kFrame, 2, 0);
    std::vector<uint8_t> before = ReadFrame();
    change.apply(scene);
    scene.ProcessRemovals(t.game.clock.now);
    kept.Draw(scene, t.game, kFrame, 2, 0);
    std::vector<uint8_t> after = ReadFrame();
    fresh.Draw(scene, t.game, kFrame, 2, 0);
    EXPECT_EQ(ChangedPixels(after, ReadFrame()), 0);
    EXPECT_GT(ChangedPixels(before, after), 20) << "the change shows";
    kept.Shutdown();
    fresh.Shutdown();
  });
}

INSTANTIATE_TEST_SUITE_P(Renderer3D, SceneChangeTest, ::testing::Range(0, int(std::size(kChanges))),
                         [](const auto& info) { return std::string(kChanges[info.param].name); });

class CameraStepTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CameraStepTest, FrameAfterTheStepIsTheFreshRenderersFrame) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  const CameraStep& step = kSteps[std::get<0>(GetParam())];
  int quality = std::get<1>(GetParam());
  testing::InEachGlContext([&] {
    testing::TestGame t;
    SceneObject* camera = nullptr;
    Scene& scene = t.Load([&](Scene& s) { camera = &BuildStreet(s); });
    if (step.orthographic) {
      camera->Get<Camera>()->orthographic = true;
      camera->Get<Camera>()->orthographicSize = 60;
    }
    Renderer3D moving, fresh;
    std::string error;
    ASSERT_TRUE(moving.Init(&error)) << error;
    ASSERT_TRUE(fresh.Init(&error)) << error;
    std::vector<uint8_t> first;
    for (int frame = 0; frame <= 4; ++frame) {
      if (frame > 0) step.move(*camera, 0.25f);
      moving.Draw(scene, t.game, kFrame, quality, 0);
      if (frame == 0) first = ReadFrame();
    }
    std::vector<uint8_t> stepped = ReadFrame();
    fresh.Draw(scene, t.game, kFrame, quality, 0);
    EXPECT_EQ(ChangedPixels(stepped, ReadFrame()), 0);
    EXPECT_GT(ChangedPixels(first, stepped), 50) << "the step moved the view";
    moving.Shutdown();
    fresh.Shutdown();
  });
}

INSTANTIATE_TEST_SUITE_P(Renderer3D, CameraStepTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kSteps))),
                                            ::testing::Values(0, 2, 5)),
                         [](const auto& info) {
                           return std::string(kSteps[std::get<0>(info.param)].name) + "Quality" +
                                  std::to_string(std::get<1>(info.param));
                         });

// A figure walking on the spot, near the camera (six boxes) and far from it (one point sprite, as
// most of the crowd is at the city's home view): every frame shows its limbs somewhere new.
class WalkingFigure : public ::testing::TestWithParam<float> {};

TEST_P(WalkingFigure, ChangesThePictureInConsecutiveFrames) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  float distance = GetParam();
  testing::InEachGlContext([distance] {
    testing::TestGame t;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, distance * 0.3f, -distance}, {0, distance * 0.1f, 0});
      AddFigure(s, {0, 0, 0}, distance * 0.5f, true);
    });
    Renderer3D renderer;
    std::string error;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    std::vector<uint8_t> last;
    for (int frame = 0; frame < 4; ++frame) {
      t.Frames(1, 1.0f / 30);
      renderer.Draw(scene, t.game, kFrame, 2, 1.0f / 30);
      std::vector<uint8_t> shown = ReadFrame();
      if (frame > 0) {
        EXPECT_GT(ChangedPixels(last, shown), 0) << "frame " << frame;
      }
      last = shown;
    }
    renderer.Shutdown();
  });
}

INSTANTIATE_TEST_SUITE_P(Renderer3D, WalkingFigure, ::testing::Values(40.0f, 400.0f),
                         [](const auto& info) {
                           return std::string(info.param < 150 ? "Near" : "Far");
                         });

// A lamp lights the walls it reaches and leaves the picture of the others as it is: only what a
// lamp may reach is drawn with the lamps.
TEST(Renderer3D, LampLightsWhatItReachesAndNothingElse) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  testing::InEachGlContext([] {
    testing::TestGame t;
    PointLight* lamp = nullptr;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, 10, -60}, {0, 10, 0});
      const Material* grey = &s.materials.Define("grey", {0.5f, 0.5f, 0.5f, 1});
      AddThing(s, {-16, 10, 0}, {14, 20, 1}, MeshShape::Box, grey);  // the left half of the view
      AddThing(s, {20, 10, 0}, {10, 20, 1}, MeshShape::Box, grey);   // the right half
      // Lit per vertex: the near wall's corners lie 17 units away, the far one's 29.
      SceneObject& at = s.Create("Lamp");
      at.SetPosition({-16, 10, -12});
      lamp = &at.Add<PointLight>();
      lamp->range = 24;
      lamp->intensity = 3;
    });
    Renderer3D renderer;
    std::string error;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    renderer.Draw(scene, t.game, kFrame, 2, 0);
    std::vector<uint8_t> lit = ReadFrame();
    lamp->enabled = false;
    renderer.Draw(scene, t.game, kFrame, 2, 0);
    std::vector<uint8_t> dark = ReadFrame();
    auto half = [](const std::vector<uint8_t>& px, bool left) {
      std::vector<uint8_t> out;
      for (int y = 0; y < kSize; ++y) {
        auto row = px.begin() + (y * kSize + (left ? 0 : kSize / 2)) * 4;
        out.insert(out.end(), row, row + kSize / 2 * 4);
      }
      return out;
    };
    EXPECT_GT(ChangedPixels(half(lit, true), half(dark, true)), 40) << "the near wall is lit";
    EXPECT_EQ(ChangedPixels(half(lit, false), half(dark, false)), 0) << "the far one is not";
    renderer.Shutdown();
  });
}

// A floor of each window pattern, seen from above its front edge: its top fills the upper half of
// the view in one flat grey, its front wall the lower half with panes that stand out from the
// wall between them.
struct FloorPattern {
  const char* name;
  WindowPattern pattern;
};
const FloorPattern kFloorPatterns[] = {
    {"Lit", WindowPattern::Lit}, {"Dark", WindowPattern::Dark}, {"Zombie", WindowPattern::Zombie}};

class FloorWindows : public ::testing::TestWithParam<int> {};

TEST_P(FloorWindows, ShowOnTheWallsAndNotOnTheTop) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  WindowPattern pattern = kFloorPatterns[GetParam()].pattern;
  testing::InEachGlContext([pattern] {
    testing::TestGame t;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, 30, -30}, {0, 0, 0});  // the front top edge lies across the middle
      Material& floor = s.materials.Define("floor", {0.7f, 0.6f, 0.4f, 1});
      floor.pattern = pattern;
      AddThing(s, {0, 0, 0}, {20, 20, 20}, MeshShape::Box, &floor);
    });
    Renderer3D renderer;
    std::string error;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    renderer.Draw(scene, t.game, kFrame, 2, 0);
    std::vector<uint8_t> px = ReadFrame();
    // The floor's pixels of the rows from..to (counted from the bottom), coarsely binned by colour.
    auto colours = [&](int from, int to) {
      std::map<int, int> bins;
      for (int y = from; y < to; ++y)
        for (int x = 0; x < kSize; ++x) {
          const uint8_t* p = &px[(y * kSize + x) * 4];
          if (p[0] < 8 && p[1] < 8) continue;  // the clear colour around the floor
          ++bins[(p[0] / 16) << 8 | (p[1] / 16) << 4 | p[2] / 16];
        }
      return bins;
    };
    auto plentiful = [](const std::map<int, int>& bins) {
      int count = 0;
      for (const auto& [bin, pixels] : bins) count += pixels >= 30;
      return count;
    };
    std::map<int, int> top = colours(kSize / 2 + 2, kSize), wall = colours(0, kSize / 2 - 2);
    ASSERT_EQ(top.size(), 1u) << "one grey on the top";
    EXPECT_GT(top.begin()->second, 200);
    EXPECT_GE(plentiful(wall), 2) << "panes apart from the wall between them";
    renderer.Shutdown();
  });
}

INSTANTIATE_TEST_SUITE_P(Renderer3D, FloorWindows,
                         ::testing::Range(0, int(std::size(kFloorPatterns))), [](const auto& info) {
                           return std::string(kFloorPatterns[info.param].name);
                         });

// At every way of drawing: scaled down, straight into the window, multisampled, with bloom.
class Wall : public ::testing::TestWithParam<int> {};

TEST_P(Wall, HidesWhatIsBehindItAndShowsAtOnceWhereItMoved) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  int quality = GetParam();
  testing::InEachGlContext([quality] {
    testing::TestGame t;
    SceneObject* wall = nullptr;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, 10, -60}, {0, 10, 0});
      wall = &AddWall(s, -20);        // covers the left half of the view
      AddFigure(s, {-12, 0, 0}, 20);  // behind the wall
      AddFigure(s, {12, 0, 0}, 20);   // in the open
    });
    Renderer3D renderer;
    std::string error;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    for (int frame = 0; frame < 3; ++frame) renderer.Draw(scene, t.game, kFrame, quality, 0.1f);
    Reddish red = ReadRed();
    EXPECT_EQ(red.left, 0);
    EXPECT_GT(red.right, 10);

    wall->SetPosition({20, 0, -10});
    renderer.Draw(scene, t.game, kFrame, quality, 0.1f);
    red = ReadRed();
    EXPECT_GT(red.left, 10);
    EXPECT_EQ(red.right, 0);
    renderer.Shutdown();
  });
}

INSTANTIATE_TEST_SUITE_P(Renderer3D, Wall, ::testing::Values(0, 2, 3, 5),
                         [](const auto& info) { return "Quality" + std::to_string(info.param); });

}  // namespace
}  // namespace mf
