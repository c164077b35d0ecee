// What the interface pass draws for the scene's elements, checked on the quads themselves: where
// they lie (exactly the UI system's rectangles), what fills and sliders cover, how buttons look
// when greyed or pressed, where text goes, and that merging quads into runs keeps the picture.

#include <gtest/gtest.h>

#include <cmath>

#include "frontend/FontAtlas.h"
#include "frontend/Sprites.h"
#include "frontend/UiBatch.h"
#include "platform/TestGame.h"
#include "platform/UiElements.h"

namespace mf {
namespace {

// Each test places elements under one canvas, has UiBatch build them, and compares the resulting
// quads or runs with expected rectangles, colours and modes. Element() creates the scene objects;
// Quads() builds the batch and flattens its runs into QuadView records, so a test can change a
// component and call Quads() again to see the effect. The font atlas and sprites are made once and
// shared by the whole suite, while the scene and the batch are new for each test. SetUp() has to
// load the scene first, because Element() hangs elements from the root stored there.
struct QuadView {
  Rect rect;
  UiVertex topLeft;
  QuadMode mode;
};

class UiBatchTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is constructed, which matters because the batch member's
  // initialiser dereferences both pointers.
  static void SetUpTestSuite() {
    fonts = new FontAtlas;
    fonts->LoadSystemFonts();
    sprites = new Sprites;
  }
  static void TearDownTestSuite() {
    delete fonts;
    delete sprites;
  }

  // An element placed by its top-left corner in reference units.
  SceneObject& Element(const char* name, Rect r, SceneObject* parent = nullptr) {
    SceneObject& o = scene().Create(name, parent ? parent : root);
    auto& rt = o.Add<RectTransform>();
    // With anchor and pivot both at the top-left corner, the offset is the distance from the
    // parent's corner to the element's own: {10, 20} inside a panel at {100, 50} starts at {110,
    // 70}.
    rt.anchor = rt.pivot = {0, 0};
    rt.offset = {r.x, r.y};
    rt.size = {r.width, r.height};
    return o;
  }
  Scene& scene() { return *test.game.scene(); }
  void SetUp() override {
    test.Load([this](Scene& s) {
      root = &s.Create("Canvas");
      // Stretching the root over the screen makes the offsets of parentless elements count from
      // the screen's corner.
      root->Add<RectTransform>().stretch = true;
      root->Add<Canvas>();
    });
  }
  // The quads in drawing order, with the run each belongs to.
  std::vector<QuadView> Quads(Vec2 screen = {1920, 1080}) {
    // Every call rebuilds the batch, but the views returned are copies, so a test can hold one
    // result while it makes the next.
    batch.Build(scene(), screen);
    std::vector<QuadView> out;
    for (const UiBatch::Run& run : batch.runs())
      for (size_t q = run.firstQuad; q < run.firstQuad + run.quadCount; ++q) {
        // Runs count in quads and each quad has four vertices, so quad q starts at vertex 4q.
        // Vertex 0 is the top-left corner and vertex 2 the opposite one; their difference is the
        // size.
        const UiVertex* v = &batch.vertices()[q * 4];
        out.push_back({{v[0].position.x, v[0].position.y, v[2].position.x - v[0].position.x,
                        v[2].position.y - v[0].position.y},
                       v[0],
                       run.mode});
      }
    return out;
  }

  static FontAtlas* fonts;
  static Sprites* sprites;
  testing::TestGame test;
  SceneObject* root = nullptr;
  UiBatch batch{*fonts, *sprites};
};
FontAtlas* UiBatchTest::fonts = nullptr;
Sprites* UiBatchTest::sprites = nullptr;

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(UiBatchTest, AnImageIsDrawnExactlyWhereTheUiSystemHitTestsIt) {
  SceneObject& panel = Element("Panel", {100, 50, 400, 200});
  panel.Add<Image>().color = {1, 0, 0, 1};
  SceneObject& inner = Element("Inner", {10, 20, 30, 40}, &panel);
  inner.Add<Image>();
  // The reference size, the same proportions scaled down, then a squarer and a wider screen. The
  // expected rectangles come from ScreenRect, so the test holds whatever scaling rule the UI
  // system follows.
  for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1280, 720}, Vec2{1000, 1000}, Vec2{2560, 1080}}) {
    SCOPED_TRACE(::testing::PrintToString(screen.x) + "x" + ::testing::PrintToString(screen.y));
    auto quads = Quads(screen);
    ASSERT_EQ(quads.size(), 2u);
    ExpectRect(quads[0].rect, scene().ui().ScreenRect(panel, screen));
    ExpectRect(quads[1].rect, scene().ui().ScreenRect(inner, screen));
    EXPECT_EQ(quads[0].topLeft.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(quads[0].topLeft.radius, 0) << "a plain image has square corners";
  }
}

TEST_F(UiBatchTest, HiddenElementsDrawNothing) {
  Element("Inactive", {0, 0, 50, 50}).Add<Image>();
  scene().Find("Inactive")->SetActive(false);
  Element("Disabled", {0, 0, 50, 50}).Add<Image>().enabled = false;
  SceneObject& layer = scene().Create("Layer");
  layer.Add<RectTransform>().stretch = true;
  // The image on this layer is itself active and enabled, so only the disabled canvas above it can
  // keep it from being drawn.
  layer.Add<Canvas>().enabled = false;
  Element("OnHiddenLayer", {0, 0, 50, 50}, &layer).Add<Image>();
  Text& invisible = Element("Transparent text", {0, 0, 50, 50}).Add<Text>();
  invisible.text = "x";
  invisible.color = {1, 1, 1, 0};
  EXPECT_TRUE(Quads().empty());
}

TEST_F(UiBatchTest, FillsCoverTheirShareOfTheImage) {
  struct Case {
    const char* name;
    FillMethod method;
    float amount;
    Rect drawn;  // in screen pixels at 1920 x 1080
    float radial;
  };
  // The bar spans 100..300 by 100..200. A horizontal quarter keeps the left 50 of 200 pixels; a
  // vertical quarter keeps the bottom 25 of 100, so it starts at y = 175. An amount of 3 is
  // treated as 1.
  const Case cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0.25f, {100, 100, 50, 100}, 1},
      {"vertical from the bottom", FillMethod::Vertical, 0.25f, {100, 175, 200, 25}, 1},
      {"radial keeps the whole quad", FillMethod::Radial, 0.25f, {100, 100, 200, 100}, 0.25f},
      {"overfull is full", FillMethod::Horizontal, 3, {100, 100, 200, 100}, 1},
  };
  SceneObject& bar = Element("Bar", {100, 100, 200, 100});
  Image& image = bar.Add<Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.fillMethod = c.method;
    image.fillAmount = c.amount;
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    ExpectRect(quads[0].rect, c.drawn);
    EXPECT_FLOAT_EQ(quads[0].topLeft.radialFill, c.radial);
    // Only a radial fill needs its own mode, since its share travels in the vertices; the straight
    // fills are cut by shortening the quad and stay ordinary shapes.
    EXPECT_EQ(quads[0].mode, c.radial < 1 ? QuadMode::RadialShape : QuadMode::Shape);
    // The shape stays the whole bar: its centre is the bar's centre.
    EXPECT_NEAR(quads[0].topLeft.position.x - quads[0].topLeft.local.x, 200, 0.01f);
    // For the vertical quarter the corner is at y = 175 and its local y must be 25, giving 150.
    // Local coordinates measured from the cropped quad's own centre would give 187.5 and round the
    // wrong corners.
    EXPECT_NEAR(quads[0].topLeft.position.y - quads[0].topLeft.local.y, 150, 0.01f);
  }
  // Zero and negative amounts must yield no quad at all, not one of zero or negative width.
  for (float empty : {0.f, -1.f}) {
    image.fillAmount = empty;
    EXPECT_TRUE(Quads().empty()) << empty;
  }
}

TEST_F(UiBatchTest, IconsKeepTheirShapeAndUnknownSpritesAreRoundedRectangles) {
  Element("Icon", {0, 0, 300, 100}).Add<Image>().sprite = "coin";
  Element("Unknown", {0, 200, 300, 100}).Add<Image>().sprite = "no such sprite";
  auto quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].mode, QuadMode::Sprite);
  // The coin is fitted as a square into 300 x 100, so it is 100 wide and centred: (300 - 100) / 2
  // = 100 from the left.
  ExpectRect(quads[0].rect, {100, 0, 100, 100});
  const Sprites::Region* coin = sprites->Find("coin");
  EXPECT_FLOAT_EQ(quads[0].topLeft.uv.x, coin->u0);
  EXPECT_FLOAT_EQ(quads[0].topLeft.uv.y, coin->v0);
  EXPECT_EQ(quads[1].mode, QuadMode::Shape);
  ExpectRect(quads[1].rect, {0, 200, 300, 100});
  EXPECT_GT(quads[1].topLeft.radius, 0);
}

TEST_F(UiBatchTest, SlidersShowTheirValueAcrossTheirRange) {
  SceneObject& o = Element("Slider", {0, 0, 400, 20});
  Slider& slider = o.Add<Slider>();
  slider.minValue = 10;
  slider.maxValue = 20;
  struct Case {
    float value;
    float fillWidth;  // 0: no fill quad
  };
  // The range is 10..20 over 400 pixels: 15 fills (15 - 10) / 10 * 400 = 200 and 12.5 fills 100.
  // 25 is held to the full width, and 0, below the minimum, leaves only the background quad.
  for (auto [value, fillWidth] : {Case{15, 200}, Case{25, 400}, Case{0, 0}, Case{12.5f, 100}}) {
    slider.value = value;
    auto quads = Quads();
    SCOPED_TRACE(value);
    ASSERT_EQ(quads.size(), fillWidth > 0 ? 2u : 1u);
    ExpectRect(quads[0].rect, {0, 0, 400, 20});
    EXPECT_EQ(quads[0].topLeft.color, slider.backColor);
    if (fillWidth > 0) {
      ExpectRect(quads[1].rect, {0, 0, fillWidth, 20});
      EXPECT_EQ(quads[1].topLeft.color, slider.fillColor);
    }
  }
  slider.maxValue = slider.minValue;  // an empty range shows no fill rather than dividing by zero
  slider.value = 10;
  EXPECT_EQ(Quads().size(), 1u);
  slider.interactable = true;  // a handle the player can drag
  slider.maxValue = 20;
  slider.value = 15;
  auto quads = Quads();
  ASSERT_EQ(quads.size(), 3u);
  // The handle is drawn last and centred on the end of the fill, here halfway along the 400
  // pixels.
  EXPECT_NEAR(quads[2].rect.Centre().x, 200, 0.01f);
}

TEST_F(UiBatchTest, ButtonsThatCannotBeUsedAreGreyedWithTheirLabel) {
  SceneObject& button = Element("Button", {0, 0, 300, 100});
  button.Add<Image>().color = {0.2f, 0.4f, 1, 1};
  Button& b = button.Add<Button>();
  SceneObject& label = Element("Label", {0, 0, 300, 100}, &button);
  label.Add<Text>().text = "GO";
  auto normal = Quads();
  b.interactable = false;
  auto greyed = Quads();
  ASSERT_EQ(normal.size(), greyed.size());
  // One quad for the panel and at least one for each letter of "GO", so the loop below really
  // covers the label too.
  ASSERT_GE(greyed.size(), 3u);
  for (size_t i = 0; i < greyed.size(); ++i) {
    Color n = normal[i].topLeft.color, g = greyed[i].topLeft.color;
    EXPECT_LT(g.a, n.a);
    // The gap between blue and red measures how colourful a quad is; the panel starts at 1 - 0.2 =
    // 0.8. A white label starts at 0 and cannot go lower, so the small tolerance lets 0 pass the
    // strict comparison.
    EXPECT_LT(std::fabs(g.b - g.r), std::fabs(n.b - n.r) + 1e-6f) << "less colourful";
    ExpectRect(greyed[i].rect, normal[i].rect);
  }
}

TEST_F(UiBatchTest, ThePressedButtonIsDarkerAndSmaller) {
  SceneObject& button = Element("Button", {100, 100, 300, 100});
  button.Add<Image>().color = {0.2f, 0.4f, 1, 1};
  button.Add<Button>();
  // An identical button that is not pressed, to show that the effect stays with the pressed one.
  SceneObject& other = Element("Other", {500, 100, 300, 100});
  other.Add<Image>().color = {0.2f, 0.4f, 1, 1};
  other.Add<Button>();
  scene().ui().Press(button);
  auto quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  Rect pressed = quads[0].rect;
  EXPECT_LT(quads[0].topLeft.color.b, 1);
  // The left edge must move right and the right edge move left, so a button that merely shifted
  // would fail.
  EXPECT_GT(pressed.x, 100);
  EXPECT_LT(pressed.x + pressed.width, 400);
  EXPECT_EQ(quads[1].topLeft.color, (Color{0.2f, 0.4f, 1, 1}));
  ExpectRect(quads[1].rect, {500, 100, 300, 100});
}

TEST_F(UiBatchTest, TextGlyphsStayInsideTheirLabel) {
  SceneObject& label = Element("Label", {200, 100, 500, 120});
  Text& text = label.Add<Text>();
  // At size 60 this is far too long for one line of a 500-unit label, so the layout has to fit it
  // in. It mixes three scripts, which the font atlas must all supply.
  text.text = "Вы уверены, что хотите выйти? ゲームを終了しますか？ 게임을 그만하시겠습니까?";
  text.fontSize = 60;
  text.color = {1, 0.8f, 0.2f, 1};
  auto quads = Quads({1280, 720});
  Rect box = scene().ui().ScreenRect(label, {1280, 720});
  // The text has 48 characters besides spaces, so if any one script drew no quads, fewer than 40
  // would remain. It also keeps the loop below from passing on an empty result.
  ASSERT_GT(quads.size(), 40u);
  for (const QuadView& q : quads) {
    EXPECT_EQ(q.mode, QuadMode::Glyph);
    EXPECT_EQ(q.topLeft.color, text.color);
    EXPECT_GE(q.rect.x, box.x - 2);
    EXPECT_LE(q.rect.x + q.rect.width, box.x + box.width + 2);
    EXPECT_GE(q.rect.y, box.y - 4);
    EXPECT_LE(q.rect.y + q.rect.height, box.y + box.height + 4);
  }
}

TEST_F(UiBatchTest, RunsMergeOnlyWhereNothingDrawnInBetweenOverlaps) {
  // Two labelled panels side by side: one run of panels, one of glyphs.
  for (float x : {0.f, 600.f}) {
    SceneObject& panel = Element("Panel", {x, 0, 500, 100});
    panel.Add<Image>();
    Element("Label", {0, 0, 500, 100}, &panel).Add<Text>().text = "Gold";
  }
  batch.Build(scene(), {1920, 1080});
  // The second panel is drawn after the first label but does not touch it, so it may move back
  // into the first panel's run; the second label then joins the first label's glyphs.
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.runs()[0].mode, QuadMode::Shape);
  EXPECT_EQ(batch.runs()[0].quadCount, 2u);
  EXPECT_EQ(batch.runs()[1].mode, QuadMode::Glyph);
  // A dialog over the first label must cover its glyphs: its panel cannot join the first run.
  SceneObject& dialog = Element("Dialog", {50, 20, 300, 60});
  dialog.Add<Image>();
  Element("Label", {0, 0, 300, 60}, &dialog).Add<Text>().text = "Quit?";
  batch.Build(scene(), {1920, 1080});
  // The dialog's text cannot join the earlier glyph run either, because its own panel has to be
  // drawn beneath it.
  ASSERT_EQ(batch.runs().size(), 4u);
  const QuadMode order[] = {QuadMode::Shape, QuadMode::Glyph, QuadMode::Shape, QuadMode::Glyph};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(batch.runs()[i].mode, order[i]) << i;
  EXPECT_EQ(batch.runs()[2].quadCount, 1u);
}

// Building again with nothing changed keeps the runs; any change of a quad, or of the screen,
// shows in the next build exactly as a fresh batch builds it.
TEST_F(UiBatchTest, ABuildAfterAChangeMatchesAFreshBatch) {
  Image& image = Element("Panel", {100, 100, 400, 200}).Add<Image>();
  Element("Label", {100, 100, 400, 200}).Add<Text>().text = "Gold";
  auto matchesFresh = [&](Vec2 screen) {
    // A batch with no earlier build has nothing to reuse, so it shows what the long-lived one
    // should hold after each change.
    UiBatch fresh{*fonts, *sprites};
    fresh.Build(scene(), screen);
    EXPECT_EQ(batch.vertices(), fresh.vertices());
    EXPECT_EQ(batch.runs(), fresh.runs());
  };
  batch.Build(scene(), {1920, 1080});
  std::vector<UiVertex> first = batch.vertices();
  batch.Build(scene(), {1920, 1080});
  EXPECT_EQ(batch.vertices(), first);
  matchesFresh({1920, 1080});

  image.color = {1, 0, 0, 1};
  batch.Build(scene(), {1920, 1080});
  // Makes sure the colour change really reached the quads; otherwise the comparison with a fresh
  // batch would say nothing about updating.
  EXPECT_NE(batch.vertices(), first);
  matchesFresh({1920, 1080});

  batch.Build(scene(), {960, 540});
  matchesFresh({960, 540});
  // A screen without area must also clear what the previous build left behind.
  batch.Build(scene(), {0, 0});
  EXPECT_TRUE(batch.vertices().empty());
  EXPECT_TRUE(batch.runs().empty());
}

// A panel joins the earlier panel's run only when the icon drawn between them does not overlap it,
// wherever they lie: across the batch's coarse screen cells, touching, or off the screen.
TEST_F(UiBatchTest, APanelSkipsBackOverAnIconOnlyWhenTheyDoNotOverlap) {
  struct Case {
    const char* what;
    Rect icon, panel;
    bool merged;
  };
  // Overlaps are kept small to catch rounding to cells: in the first case the icon ends at x = 250
  // and the panel starts at 245. A shared edge does not count as overlap. The coin is drawn as a
  // centred square, so in the last case it covers x from 410 to 1510, still over the panel.
  const Case cases[] = {
      {"overlap just past a cell edge", {230, 0, 20, 20}, {245, 5, 50, 50}, false},
      {"overlap just below a cell edge", {500, 130, 10, 10}, {505, 138, 10, 10}, false},
      {"overlap at the panel's far corner", {250, 140, 20, 20}, {200, 100, 60, 50}, false},
      {"touching edges", {0, 0, 100, 100}, {100, 0, 100, 100}, true},
      {"far apart", {1700, 900, 100, 100}, {0, 0, 50, 50}, true},
      {"both above and left of the screen", {-300, -300, 100, 100}, {-250, -250, 100, 100}, false},
      {"both right of the screen", {2000, 500, 100, 100}, {2050, 550, 10, 10}, false},
      {"an icon wider than the screen", {-10, -10, 1940, 1100}, {900, 500, 20, 20}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& group = Element("Group", {0, 0, 1920, 1080});
    Element("First", {1200, 400, 10, 10}, &group).Add<Image>();
    Element("Icon", c.icon, &group).Add<Image>().sprite = "coin";
    Element("Second", c.panel, &group).Add<Image>();
    batch.Build(scene(), {1920, 1080});
    // Merged, the two panels form one run followed by the icon's. Otherwise the order is panel,
    // icon, panel, so the icon's run has index 1 either way.
    ASSERT_EQ(batch.runs().size(), c.merged ? 2u : 3u);
    EXPECT_EQ(batch.runs()[0].quadCount, c.merged ? 2u : 1u);
    EXPECT_EQ(batch.runs()[1].mode, QuadMode::Sprite);
    // The group has to be gone before the next case, or its quads would add to that case's runs.
    scene().Destroy(group);
    test.Frames(1);
  }
}

}  // namespace
}  // namespace mf
