// The menu on every shape of window and at the player's interface scales: everything shown lies
// inside the window, the top bar's resources and level facts stand apart from each other with
// nothing drawn over them, and their text is large enough to read.

#include "LayoutChecks.h"
#include "MenuFixture.h"

namespace mf::testing {
namespace {

struct Shape {
  Vec2 screen;
  float interfaceScale;
};

// The smallest text a player reads without effort, in pixels.
constexpr float kSmallestReadablePixels = 14;

class MenuScreenShapesTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MenuScreenShapesTest, TheTopBarFitsStandsClearAndReads) {
  const Shape shape = GetParam();
  MenuGame menu;
  menu.device.screenSize = shape.screen;
  menu.device.interfaceScale = shape.interfaceScale;
  menu.Open();
  SCOPED_TRACE(::testing::Message() << shape.screen.x << "x" << shape.screen.y << " at "
                                    << shape.interfaceScale * 100 << " %");
  const UiSystem& ui = menu.scene().ui();
  const auto all = ui.ShownElements(shape.screen);  // in drawing order
  auto within = [](const SceneObject& o, const char* panel) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
      if (p->name() == panel) return true;
    return false;
  };
  auto drawn = [](const SceneObject& o) { return o.Get<Image>() || o.Get<Text>(); };
  size_t facts = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const SceneObject& o = *all[i].object;
    const Rect& r = all[i].rect;
    if (o.parent() && o.parent()->name() == "MenuCanvas") {
      EXPECT_TRUE(InsideWindow(r, shape.screen)) << o.name() << " leaves the window: " << r.x << ","
                                                 << r.y << " " << r.width << "x" << r.height;
    }
    if (!within(o, "BannerSpace") || o.name() == "CompletedTintImage") continue;
    ++facts;
    if (const Text* text = o.Get<Text>()) {
      EXPECT_GE(text->fontSize * all[i].scale, kSmallestReadablePixels)
          << o.name() << " is too small to read";
    }
    // Nothing drawn over it but its own background, and no other fact beside it overlaps it.
    for (size_t k = 0; k < all.size(); ++k) {
      const SceneObject& other = *all[k].object;
      if (k == i || !drawn(other) || other.name() == "CompletedTintImage") continue;
      const bool fact = within(other, "BannerSpace");
      if ((fact || k > i) && Overlap(r, all[k].rect))
        ADD_FAILURE() << o.name() << " is covered by or overlaps " << other.name();
    }
  }
  EXPECT_GT(facts, 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuScreenShapesTest,
                         ::testing::Values(Shape{{1280, 720}, 1}, Shape{{720, 1280}, 1},
                                           Shape{{2560, 1080}, 1}, Shape{{1024, 768}, 1},
                                           Shape{{1280, 720}, 0.8f}, Shape{{1280, 720}, 1.5f},
                                           Shape{{720, 1280}, 1.5f}));

}  // namespace
}  // namespace mf::testing
