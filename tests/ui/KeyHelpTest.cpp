#include <gtest/gtest.h>

#include "ui/KeyHelp.h"
#include "ui/PanelFixture.h"

namespace mf {
namespace {

using testing::PanelCity;

void PressKey(PanelCity& c, Key key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.key = key;
  c.game.input.Queue(e);
  c.game.Frame(testing::kCityDt);
  e.kind = InputEvent::Kind::KeyUp;
  c.game.input.Queue(e);
  c.game.Frame(testing::kCityDt);
}

TEST(KeyHelp, F1AndTheQuestionButtonShowItAndF1CloseAndEscapeHideIt) {
  PanelCity c;
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));
  PressKey(c, Key::Help);
  EXPECT_TRUE(c.Shown("KeyHelpPanel"));
  EXPECT_EQ(c.TextOf("KeyHelpText"), c.texts().keyHelpText);
  EXPECT_NE(c.texts().keyHelpText.find("F1"), std::string::npos);
  PressKey(c, Key::Help);
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));

  c.Click("KeyHelpButton");
  EXPECT_TRUE(c.Shown("KeyHelpPanel"));
  c.Click("KeyHelpCloseButton");
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));

  c.Click("KeyHelpButton");
  PressKey(c, Key::Back);
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));
  EXPECT_FALSE(c.Shown("QuitDialog")) << "the back key closes the help, not the level";
  PressKey(c, Key::Back);
  EXPECT_TRUE(c.Shown("QuitDialog"));
}

TEST(KeyHelp, ItsShadeKeepsClicksFromTheCityBehindIt) {
  PanelCity c;
  c.Click("KeyHelpButton");
  Rect speed = c.scene().ui().ScreenRect(*c.scene().Find("Speed3Button"), c.device.screenSize);
  EXPECT_EQ(c.scene().ui().ButtonAt(speed.Centre(), c.device.screenSize)->name(), "KeyHelpShade");
}

}  // namespace
}  // namespace mf
