// The 3D pass on real OpenGL contexts (desktop 3.3 core and ES 3.0): a far walking figure or
// moving box is in the picture where its object stands, and when it moves the picture follows
// within the frames the far picture is redrawn and shown in, leaving nothing behind; at every
// quality level's way of drawing, a moving thing behind a still wall stays hidden once the wall
// is only in the cached picture, and a still wall that moves shows in its new place in a frame
// whose copy was started early; an interface picture laid into the cached picture gives the
// frame laying it over afterwards would, and a new version of it shows in the next frame. Frames
// are drawn as the game draws them, started early. Needs a display (the end-to-end run gives
// one); skipped without.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/Gl.h"

#include "GlContexts.h"
#include "frontend/PictureCompositor.h"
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

SceneObject& AddFigure(Scene& s, Vec3 at, float height, MeshShape shape = MeshShape::Figure) {
  SceneObject& figure = s.Create("Walker");
  auto& mesh = figure.Add<MeshRenderer>();
  mesh.mesh = shape;
  mesh.material = &s.materials.Define("red", {1, 0, 0, 1});
  figure.localScale = Vec3::One() * height;
  figure.SetPosition(at);
  return figure;
}

constexpr Vec2 kFrame{float(kSize), float(kSize)};

// A frame as the game draws it: the copy of the cached picture started first, then the frame.
bool DrawFrame(Renderer3D& renderer, Scene& scene, testing::TestGame& t, const InterfacePicture* interface = nullptr,
               int quality = 2) {
  renderer.StartFrame(scene, t.game, kFrame, quality);
  return renderer.Draw(scene, t.game, kFrame, quality, 0.1f, interface);
}

SceneObject& AddWall(Scene& s, float left) {
  SceneObject& wall = s.Create("Wall");
  wall.Add<MeshRenderer>().material = &s.materials.Define("grey", {0.5f, 0.5f, 0.5f, 1});
  wall.localScale = {40, 60, 1};
  wall.SetPosition({left, 0, -10});
  return wall;
}

std::vector<uint8_t> ReadFrame() {
  std::vector<uint8_t> px(kSize * kSize * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

// The largest difference of a colour channel between two frames.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (i % 4 == 3) continue;  // the window's alpha is not shown
    largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
  }
  return largest;
}

// A premultiplied interface picture of the frame's size: a translucent colour over its left half,
// nothing over the right.
class TestInterface {
 public:
  TestInterface() {
    glGenTextures(1, &picture_.texture);
    picture_.width = picture_.height = kSize;
  }
  ~TestInterface() { glDeleteTextures(1, &picture_.texture); }
  void Paint(uint8_t r, uint8_t g, uint8_t b, uint8_t coverage) {
    std::vector<uint8_t> px(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize / 2; ++x) {
        uint8_t* p = &px[(y * kSize + x) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = coverage;
      }
    glBindTexture(GL_TEXTURE_2D, picture_.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    ++picture_.version;
  }
  const InterfacePicture& picture() const { return picture_; }

 private:
  InterfacePicture picture_;
};

// What the frame shows when the interface is laid over the 3D pass afterwards, as UiRenderer does.
std::vector<uint8_t> FrameWithInterfaceOver(Renderer3D& renderer, Scene& scene, testing::TestGame& t,
                                            const InterfacePicture& picture) {
  EXPECT_FALSE(DrawFrame(renderer, scene, t));
  PictureCompositor compositor;
  std::string error;
  EXPECT_TRUE(compositor.Init(&error)) << error;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  compositor.Draw(picture.texture, PictureCompositor::kWholeFrame);
  glDisable(GL_BLEND);
  compositor.Release();
  return ReadFrame();
}

// At every way of drawing: scaled down, straight into the window, multisampled, with bloom.
class StillWall : public ::testing::TestWithParam<int> {};

TEST_P(StillWall, HidesAMovingThingBehindItAndShowsAtOnceWhereItMoved) {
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
    // Enough frames for the wall to count as still and go into the cached picture.
    for (int frame = 0; frame < 15; ++frame) DrawFrame(renderer, scene, t, nullptr, quality);
    Reddish red = ReadRed();
    EXPECT_EQ(red.left, 0);
    EXPECT_GT(red.right, 10);

    // The next frame's copy starts from the old picture; the frame must find the wall moved.
    wall->SetPosition({20, 0, -10});
    DrawFrame(renderer, scene, t, nullptr, quality);
    red = ReadRed();
    EXPECT_GT(red.left, 10);
    EXPECT_EQ(red.right, 0);
    renderer.Shutdown();
  });
}

INSTANTIATE_TEST_SUITE_P(Renderer3D, StillWall, ::testing::Values(0, 2, 3, 5),
                         [](const auto& info) { return "Quality" + std::to_string(info.param); });

// A walking figure (a point sprite there) and a moving box far from the camera.
class FarThing : public ::testing::TestWithParam<MeshShape> {};

TEST_P(FarThing, IsDrawnAndFollowedWhenItMoves) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  testing::InEachGlContext([] {
    testing::TestGame t;
    SceneObject* figure = nullptr;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, 60, -200}, {0, 20, 0});
      figure = &AddFigure(s, {-40, 0, 0}, 40, GetParam());  // far from the camera, yet many pixels tall
    });
    Renderer3D renderer;
    std::string error;
    ASSERT_TRUE(renderer.Init(&error)) << error;
    DrawFrame(renderer, scene, t);
    Reddish before = ReadRed();
    EXPECT_GT(before.left, 10);
    EXPECT_EQ(before.right, 0);

    // Far moving things are drawn every third frame, and shown from the frame after; the box
    // keeps moving, as a thing that stopped would count as still after a while.
    for (int frame = 0; frame < 4; ++frame) {
      figure->SetPosition({40 + float(frame), 0, 0});
      DrawFrame(renderer, scene, t);
    }
    Reddish after = ReadRed();
    EXPECT_EQ(after.left, 0);
    EXPECT_GT(after.right, 10);
    renderer.Shutdown();
  });
}

INSTANTIATE_TEST_SUITE_P(Renderer3D, FarThing, ::testing::Values(MeshShape::Figure, MeshShape::Box),
                         [](const auto& info) { return std::string(info.param == MeshShape::Figure ? "Figure" : "Box"); });

TEST(Renderer3D, InterfaceLaidIntoTheCachedPictureShowsAsIfLaidOver) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  testing::InEachGlContext([] {
    testing::TestGame t;
    Scene& scene = t.Load([&](Scene& s) {
      AddCamera(s, {0, 10, -60}, {0, 10, 0});
      AddWall(s, -30);  // still, half under the interface
      AddFigure(s, {-12, 0, -20}, 20);  // moving, under the interface
      AddFigure(s, {12, 0, -20}, 20);   // moving, in the open
    });
    Renderer3D laying, reference;
    std::string error;
    ASSERT_TRUE(laying.Init(&error)) << error;
    ASSERT_TRUE(reference.Init(&error)) << error;
    TestInterface interface;
    interface.Paint(0, 100, 0, 128);
    for (int frame = 0; frame < 15; ++frame) DrawFrame(laying, scene, t, &interface.picture());
    EXPECT_TRUE(DrawFrame(laying, scene, t, &interface.picture()));
    std::vector<uint8_t> laid = ReadFrame();
    for (int frame = 0; frame < 15; ++frame) DrawFrame(reference, scene, t);
    EXPECT_LE(LargestDifference(laid, FrameWithInterfaceOver(reference, scene, t, interface.picture())), 3);

    // A new version of the picture is in the next frame, whichever of the far crowd's frames it is.
    for (int frame = 0; frame < 3; ++frame) {
      interface.Paint(0, 0, uint8_t(100 + 50 * frame), 255);
      EXPECT_TRUE(DrawFrame(laying, scene, t, &interface.picture()));
      laid = ReadFrame();
      EXPECT_LE(LargestDifference(laid, FrameWithInterfaceOver(reference, scene, t, interface.picture())), 3);
    }
    laying.Shutdown();
    reference.Shutdown();
  });
}

}  // namespace
}  // namespace mf
