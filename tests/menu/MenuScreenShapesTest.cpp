// The menu on every shape of window and at the player's interface scales: everything shown lies
// inside the window, the top bar's resources and level facts stand apart from each other with
// nothing drawn over them, and their text is large enough to read.

#include <vector>

#include "LayoutChecks.h"
#include "MenuFixture.h"

namespace mf::testing {
namespace {

struct Shape {
  Vec2 screen;
  float interfaceScale;
  bool phone = false;  // the screen in points, on a phone
};

// The smallest text a player reads without effort, in pixels.
constexpr float kSmallestReadablePixels = 14;

class MenuScreenShapesTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MenuScreenShapesTest, TheTopBarFitsStandsClearAndReads) {
  const Shape shape = GetParam();
  MenuGame menu;
  menu.device.screenSize = shape.screen;
  menu.device.interfaceScale = shape.interfaceScale;
  menu.device.phone = shape.phone;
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
                                           Shape{{720, 1280}, 1.5f}, Shape{{390, 844}, 1, true},
                                           Shape{{360, 740}, 1, true}, Shape{{844, 390}, 1, true},
                                           Shape{{740, 360}, 1, true}));

// The menu's states a player reaches by its buttons (the prize wheel after its video). The forms
// of the game's services (the leaderboard, the play statistics question) have a test of their own.
struct MenuState {
  const char* name;
  std::vector<const char*> clicks;  // the buttons pressed, in order, from the opened menu
  bool wheel = false;
};

const std::vector<MenuState>& MenuStates() {
  static const std::vector<MenuState> states = {
      {"the menu", {}},
      {"quit question", {"QuitButton"}},
      {"tutorial question", {"TutorialButton"}},
      {"rate question", {"RateButton"}},
      {"settings", {"SettingsButton"}},
      {"languages", {"SettingsButton", "LanguageButton"}},
      {"graphics quality", {"SettingsButton", "QualityButton"}},
      {"game settings", {"SettingsButton", "SettingsOpenButton"}},
      {"prize wheel", {}, true},
      {"sign-in question", {"LeaderboardButton"}},
  };
  return states;
}

bool TakesTouches(const SceneObject& o) {
  const Button* b = o.Get<Button>();
  return b && b->enabled && (!b->onClick.empty() || !b->onPress.empty() || !b->onRelease.empty());
}

// The element hangs on one of the map's markers, which follow the camera off the screen.
bool OnAMarker(const SceneObject& o) {
  const SceneObject* top = &o;
  while (top->parent() && top->parent()->isUiElement()) top = top->parent();
  return top->parent() != nullptr;
}

class MenuOnAPhone : public ::testing::TestWithParam<Phone> {};

// On a phone, upright or sideways, every state of the menu keeps its panels whole (none shrinks
// to fit the screen, which would take its texts and buttons down with it), every text is at least
// 12 points and every button the player can use at least 44 x 44 points, what the phones'
// guidance asks.
TEST_P(MenuOnAPhone, EveryTextReadsAndEveryButtonTakesAFingertip) {
  const Phone phone = GetParam();
  for (const MenuState& state : MenuStates()) {
    MenuGame menu;
    menu.device.phone = true;
    menu.device.screenSize = phone.screen;
    menu.Open();
    for (const char* button : state.clicks) {
      menu.Click(button);
      menu.Frames(1);
    }
    if (state.wheel) menu.controls().ShowWheelDialog();
    menu.Frames(1);
    SCOPED_TRACE(::testing::Message()
                 << phone.screen.x << "x" << phone.screen.y << ", " << state.name);
    const UiSystem& ui = menu.scene().ui();
    const float unit = ui.ScaleOf(phone.screen);
    const auto all = ui.ShownElements(phone.screen);
    EXPECT_TRUE(state.clicks.empty() || ui.AnyDialogOpen()) << "the buttons opened nothing";
    for (const auto& shown : all) {
      const SceneObject& o = *shown.object;
      const auto* rt = o.Get<RectTransform>();
      if (!OnAMarker(o) && rt && !rt->stretch) {
        EXPECT_TRUE(InsideWindow(shown.rect, phone.screen))
            << o.name() << " leaves the window: " << shown.rect.x << "," << shown.rect.y << " "
            << shown.rect.width << "x" << shown.rect.height;
      }
      ExpectFingertipSized(shown, unit, phone.fullSize, TakesTouches(o) && ui.TakesPresses(o));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuOnAPhone,
                         ::testing::Values(Phone{{390, 844}}, Phone{{414, 896}}, Phone{{430, 932}},
                                           Phone{{360, 740}, false}, Phone{{844, 390}},
                                           Phone{{932, 430}}, Phone{{740, 360}, false}));

}  // namespace
}  // namespace mf::testing
