// The interface pass on real OpenGL contexts (desktop 3.3 core and ES 3.0): its shaders build,
// an element's pixels land in the element's rectangle and nowhere else, text leaves glyph ink in
// its label, the pass leaves OpenGL's starting values behind for the state it changed (and the
// framebuffer and clear colour alone), and repeated frames draw the same pixels as a first one
// while changes show at once. Needs a display (the end-to-end run gives one); skipped without.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GlContexts.h"
#include "frontend/Gl.h"
#include "frontend/UiRenderer.h"
#include "platform/TestGame.h"
#include "platform/UiElements.h"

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
  GLuint framebuffer() const { return fbo_; }
  static void Clear(Color c) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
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

// A canvas over the whole screen, for the elements of a test.
SceneObject& AddCanvas(Scene& s) {
  SceneObject& root = s.Create("Canvas");
  root.Add<RectTransform>().stretch = true;
  root.Add<Canvas>();
  return root;
}

void CheckPass() {
  testing::TestGame test;
  test.Load([](Scene& s) {
    SceneObject& root = AddCanvas(s);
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
  Target::Clear({0, 0, 1, 1});
  // State a 3D pass may leave: the interface reads none of it back, and leaves OpenGL's starting
  // values for what it changed, the frame's viewport, and the framebuffer and clear colour as
  // they were.
  glViewport(3, 4, 50, 60);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glUseProgram(0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  ui.Draw(*test.game.scene(), {kWidth, kHeight});
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  GLint viewport[4], program = -1, framebuffer = -1, vertexArray = -1, texture = -1, alignment = -1;
  GLint blendSource = -1, blendDestination = -1;
  GLfloat clearColour[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
  glGetIntegerv(GL_BLEND_DST_RGB, &blendDestination);
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[2], kWidth);
  EXPECT_EQ(viewport[3], kHeight);
  EXPECT_EQ(program, 0);
  EXPECT_EQ(vertexArray, 0);
  EXPECT_EQ(texture, 0);
  EXPECT_EQ(alignment, 4);
  EXPECT_EQ(blendSource, GL_ONE);
  EXPECT_EQ(blendDestination, GL_ZERO);
  EXPECT_EQ(framebuffer, static_cast<GLint>(target.framebuffer()));
  EXPECT_EQ(clearColour[2], 1);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));

  auto px = target.Read();
  // The red image covers pixels 40..100 x 20..50 exactly; its neighbours keep the clear colour.
  struct Probe {
    int x, y;
    bool red;
  };
  for (auto [x, y, red] :
       {Probe{40, 20, true}, Probe{99, 49, true}, Probe{70, 35, true}, Probe{39, 35, false},
        Probe{100, 35, false}, Probe{70, 19, false}, Probe{70, 50, false}, Probe{5, 5, false}}) {
    const uint8_t* p = Target::At(px, x, y);
    EXPECT_EQ(p[0] > 200 && p[2] < 50, red)
        << x << "," << y << " is " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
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

// The largest difference of any channel of any pixel between two pictures.
int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

void ExpectPixel(const std::vector<uint8_t>& px, int x, int y, Color expected) {
  const uint8_t* p = Target::At(px, x, y);
  const float want[] = {expected.r, expected.g, expected.b};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(p[k], want[k] * 255, 2) << x << "," << y << " channel " << k;
}

// Frames that repeat the last one blend the interface over whatever is below exactly as a renderer
// drawing the scene for the first time does; any change shows in the very next frame.
void CheckRepeatedFrames() {
  testing::TestGame test;
  test.Load([](Scene& s) {
    SceneObject& root = AddCanvas(s);
    Element(s, root, "Back", {200, 200, 800, 400}).Add<Image>().color = {0, 1, 0, 1};
    Element(s, root, "Veil", {600, 300, 800, 400}).Add<Image>().color = {1, 0, 0, 0.5f};
    Text& label = Element(s, root, "Label", {1100, 600, 700, 400}).Add<Text>();
    label.text = "Ж게";
    label.fontSize = 300;
  });
  Scene& scene = *test.game.scene();
  UiRenderer ui, fresh;
  std::string error;
  ASSERT_TRUE(ui.Init(&error)) << error;
  ASSERT_TRUE(fresh.Init(&error)) << error;
  Target target;
  auto frame = [&](UiRenderer& renderer, Color ground) {
    Target::Clear(ground);
    renderer.Draw(scene, {kWidth, kHeight});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return target.Read();
  };

  const Color ground{0.2f, 0.4f, 0.6f, 1}, otherGround{0.6f, 0.1f, 0.3f, 1};
  auto first = frame(ui, ground);
  ExpectPixel(first, 0, 0, ground);  // the first frame's warm-up of every mode shows nothing
  ExpectPixel(first, 10, 10, ground);
  ExpectPixel(first, 40, 40, {0, 1, 0});
  ExpectPixel(first, 120, 40, {0.5f + 0.1f, 0.2f, 0.3f});  // half red over the ground
  ExpectPixel(first, 80, 45, {0.5f, 0.5f, 0});             // half red over green
  EXPECT_EQ(MaxDifference(frame(ui, ground), first), 0) << "the same frame again";
  auto repeated = frame(ui, otherGround);
  ExpectPixel(repeated, 120, 40, {0.5f + 0.3f, 0.05f, 0.15f});
  EXPECT_LE(MaxDifference(repeated, frame(fresh, otherGround)), 1);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  Image& veil = *scene.Find("Canvas/Veil")->Get<Image>();
  Text& label = *scene.Find("Canvas/Label")->Get<Text>();
  const Change changes[] = {
      {"a colour",
       [&] {
         veil.color = {0, 0, 1, 0.5f};
       }},
      {"a text of glyphs drawn before", [&] { label.text = "게Ж"; }},
      {"a text with a new glyph", [&] { label.text = "ゲ"; }},
      {"an element hidden", [&] { veil.enabled = false; }},
      {"the element shown again", [&] { veil.enabled = true; }},
      {"the first text again", [&] { label.text = "Ж게"; }},
  };
  auto last = repeated;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    auto next = frame(ui, otherGround);
    EXPECT_GT(MaxDifference(next, last), 100) << "the change shows at once";
    EXPECT_LE(MaxDifference(next, frame(fresh, otherGround)), 1);
    last = next;
  }
  veil.enabled = false;
  ExpectPixel(frame(ui, otherGround), 120, 40, otherGround);
  ui.Shutdown();
  fresh.Shutdown();
}

// Mesa's interpreting renderer: llvmpipe's shader compiler registers unwind tables while this
// binary's sanitizer options make every allocation unwind the stack, and the two deadlock.
void InEachGlContextOnSoftpipe(const std::function<void()>& check) {
  setenv("GALLIUM_DRIVER", "softpipe", 1);
  testing::InEachGlContext(check);
  unsetenv("GALLIUM_DRIVER");
}

TEST(UiRenderer, DrawsElementsWhereTheyAreOnDesktopAndEmbeddedContexts) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  InEachGlContextOnSoftpipe(CheckPass);
}

TEST(UiRenderer, RepeatedFramesShowTheSameAndChangesAtOnce) {
  if (!testing::HasDisplay()) GTEST_SKIP() << "no display";
  InEachGlContextOnSoftpipe(CheckRepeatedFrames);
}

}  // namespace
}  // namespace mf
