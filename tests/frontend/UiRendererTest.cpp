// The interface pass on real OpenGL contexts (desktop 3.3 core and ES 3.0): its shaders build,
// an element's pixels land in the element's rectangle and nowhere else, text leaves glyph ink in
// its label, and the GL state the 3D pass set up is as it was afterwards. Needs a display (the
// end-to-end run gives one); skipped without.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "GlContexts.h"
#include "frontend/UiRenderer.h"
#include "platform/TestGame.h"
#include "platform/UiElements.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace mf {
namespace {

constexpr int kWidth = 192, kHeight = 108;  // a tenth of the reference space

// An offscreen colour target, so the test does not depend on what a hidden window shows.
class Target {
 public:
  Target() {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  }
  ~Target() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteFramebuffers(1, &fbo_);
  }
  // RGBA of the pixel at (x, y) counted from the top-left corner.
  std::vector<uint8_t> Read() const {
    std::vector<uint8_t> px(kWidth * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
  }
  static const uint8_t* At(const std::vector<uint8_t>& px, int x, int y) {
    return &px[((kHeight - 1 - y) * kWidth + x) * 4];
  }

 private:
  GLuint fbo_ = 0, colour_ = 0;
};

SceneObject& Element(Scene& s, SceneObject& parent, const char* name, Rect r) {
  SceneObject& o = s.Create(name, &parent);
  auto& rt = o.Add<RectTransform>();
  rt.anchor = rt.pivot = {0, 0};
  rt.offset = {r.x, r.y};
  rt.size = {r.width, r.height};
  return o;
}

void CheckPass() {
  testing::TestGame test;
  test.Load([](Scene& s) {
    SceneObject& root = s.Create("Canvas");
    root.Add<RectTransform>().stretch = true;
    root.Add<Canvas>();
    Element(s, root, "Red", {400, 200, 600, 300}).Add<Image>().color = {1, 0, 0, 1};
    Text& label = Element(s, root, "Label", {1100, 600, 700, 400}).Add<Text>();
    label.text = "Ж 게 ゲ";
    label.fontSize = 300;
  });
  UiRenderer ui;
  std::string error;
  ASSERT_TRUE(ui.Init(&error)) << error;
  Target target;
  ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // State of a 3D pass that the interface must leave alone.
  glViewport(3, 4, 50, 60);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glUseProgram(0);
  ui.Draw(*test.game.scene(), {kWidth, kHeight});
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  GLint viewport[4], program = -1;
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  EXPECT_EQ(viewport[0], 3);
  EXPECT_EQ(viewport[3], 60);
  EXPECT_EQ(program, 0);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));

  auto px = target.Read();
  // The red image covers pixels 40..100 x 20..50 exactly; its neighbours keep the clear colour.
  struct Probe {
    int x, y;
    bool red;
  };
  for (auto [x, y, red] : {Probe{40, 20, true}, Probe{99, 49, true}, Probe{70, 35, true}, Probe{39, 35, false},
                           Probe{100, 35, false}, Probe{70, 19, false}, Probe{70, 50, false}, Probe{5, 5, false}}) {
    const uint8_t* p = Target::At(px, x, y);
    EXPECT_EQ(p[0] > 200 && p[2] < 50, red) << x << "," << y << " is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
  }
  // The label has glyph ink, and only inside its rectangle (110..180 x 60..100).
  int inkInside = 0, inkOutside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint8_t* p = Target::At(px, x, y);
      if (p[0] < 128 || p[1] < 128) continue;  // white ink, not the red box or the blue ground
      (x >= 110 && x < 180 && y >= 60 && y < 100 ? inkInside : inkOutside)++;
    }
  EXPECT_GT(inkInside, 40);
  EXPECT_LT(inkInside, 70 * 40 / 2) << "glyphs, not a filled box";
  EXPECT_EQ(inkOutside, 0);
  ui.Shutdown();
}

TEST(UiRenderer, DrawsElementsWhereTheyAreOnDesktopAndEmbeddedContexts) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  // Mesa's interpreting renderer: llvmpipe's shader compiler registers unwind tables while this
  // binary's sanitizer options make every allocation unwind the stack, and the two deadlock.
  setenv("GALLIUM_DRIVER", "softpipe", 1);
#if defined(__SANITIZE_ADDRESS__)
  // The driver keeps what it compiles for the first draw until the process ends; its frames carry
  // no symbols the leak suppressions could match. The pass's own memory is checked by the tests
  // of the font atlas, sprites and quad batch.
  __lsan::ScopedDisabler driverAllocations;
#endif
  testing::InEachGlContext(CheckPass);
  unsetenv("GALLIUM_DRIVER");
}

}  // namespace
}  // namespace mf
