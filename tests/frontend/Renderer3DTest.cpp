// The 3D pass on real OpenGL contexts (desktop 3.3 core and ES 3.0): a far walking figure is in
// the picture where its object stands, and when it walks the picture follows within the frames
// the far crowd is redrawn in, leaving nothing behind. Needs a display (the end-to-end run gives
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

TEST(Renderer3D, FarFigureIsDrawnAndFollowedWhenItWalks) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  testing::InEachGlContext([] {
    testing::TestGame t;
    SceneObject* figure = nullptr;
    Scene& scene = t.Load([&](Scene& s) {
      s.renderSettings.clearColor = {0, 0, 0.3f, 1};
      SceneObject& camera = s.Create("Camera");
      camera.SetTag("MainCamera");
      camera.Add<Camera>();
      camera.SetPosition({0, 60, -200});
      camera.LookAt({0, 20, 0});
      figure = &s.Create("Walker");
      auto& mesh = figure->Add<MeshRenderer>();
      mesh.mesh = MeshShape::Figure;
      mesh.material = &s.materials.Define("red", {1, 0, 0, 1});
      figure->localScale = Vec3::One() * 40;  // far from the camera, yet many pixels tall
      figure->SetPosition({-40, 0, 0});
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
