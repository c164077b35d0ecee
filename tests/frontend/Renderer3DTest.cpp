// The 3D pass on real OpenGL contexts (desktop 3.3 core and ES 3.0): a far walking figure is in
// the picture where its object stands, and when it walks the picture follows within the frames
// the far crowd is redrawn in, leaving nothing behind; a moving thing behind a still wall stays
// hidden once the wall is only in the cached picture. Needs a display (the end-to-end run gives
// one); skipped without.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "GlContexts.h"
#include "frontend/Renderer3D.h"
#include "platform/Camera.h"
#include "platform/Renderers.h"
#include "platform/TestGame.h"

namespace mf {
namespace {

constexpr int kSize = 64;  // the test window's drawable

struct Reddish {
  int left = 0, right = 0;  // red pixels in the left and right halves of the picture
};

Reddish ReadRed() {
  std::vector<uint8_t> px(kSize * kSize * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  Reddish red;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const uint8_t* p = &px[(y * kSize + x) * 4];
      if (p[0] > 120 && p[1] < 60 && p[2] < 60) ++(x < kSize / 2 ? red.left : red.right);
    }
  return red;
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

SceneObject& AddFigure(Scene& s, Vec3 at, float height) {
  SceneObject& figure = s.Create("Walker");
  auto& mesh = figure.Add<MeshRenderer>();
  mesh.mesh = MeshShape::Figure;
  mesh.material = &s.materials.Define("red", {1, 0, 0, 1});
  figure.localScale = Vec3::One() * height;
  figure.SetPosition(at);
  return figure;
}

TEST(Renderer3D, MovingThingBehindStillWallStaysHidden) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  testing::InEachGlContext([] {
    testing::TestGame t;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, 10, -60}, {0, 10, 0});
      SceneObject& wall = s.Create("Wall");
      wall.Add<MeshRenderer>().material = &s.materials.Define("grey", {0.5f, 0.5f, 0.5f, 1});
      wall.localScale = {40, 60, 1};
      wall.SetPosition({-20, 0, -10});  // covers the left half of the view
      AddFigure(s, {-12, 0, 0}, 20);    // behind the wall
      AddFigure(s, {12, 0, 0}, 20);     // in the open
    });
    Renderer3D renderer;
    std::string error;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    // Enough frames for the wall to count as still and go into the cached picture.
    for (int frame = 0; frame < 15; ++frame) renderer.Draw(scene, t.game, {float(kSize), float(kSize)}, 2, 0.1f);
    Reddish red = ReadRed();
    EXPECT_EQ(red.left, 0);
    EXPECT_GT(red.right, 10);
    renderer.Shutdown();
  });
}

TEST(Renderer3D, FarFigureIsDrawnAndFollowedWhenItWalks) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  testing::InEachGlContext([] {
    testing::TestGame t;
    SceneObject* figure = nullptr;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, 60, -200}, {0, 20, 0});
      figure = &AddFigure(s, {-40, 0, 0}, 40);  // far from the camera, yet many pixels tall
    });
    Renderer3D renderer;
    std::string error;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    Vec2 size{float(kSize), float(kSize)};
    renderer.Draw(scene, t.game, size, 2, 0.1f);
    Reddish before = ReadRed();
    EXPECT_GT(before.left, 10);
    EXPECT_EQ(before.right, 0);

    figure->SetPosition({40, 0, 0});
    for (int frame = 0; frame < 3; ++frame) renderer.Draw(scene, t.game, size, 2, 0.1f);
    Reddish after = ReadRed();
    EXPECT_EQ(after.left, 0);
    EXPECT_GT(after.right, 10);
    renderer.Shutdown();
  });
}

}  // namespace
}  // namespace mf
