/*
 * Opens and closes the key help by keyboard and by button, and checks which element takes a click
 * while it is open.
 */
#include <gtest/gtest.h>

#include "ui/KeyHelp.h"
#include "ui/PanelFixture.h"

namespace mf {
namespace {

using testing::PanelCity;

TEST(KeyHelp, F1AndTheQuestionButtonShowItAndF1CloseAndEscapeHideIt) {
  PanelCity c;
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));
  c.PressKey(Key::Help);
  EXPECT_TRUE(c.Shown("KeyHelpPanel"));
  EXPECT_EQ(c.TextOf("KeyHelpText"), c.texts().keyHelpText);
  EXPECT_NE(c.texts().keyHelpText.find("F1"), std::string::npos);
  c.PressKey(Key::Help);
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));

  c.Click("KeyHelpButton");
  EXPECT_TRUE(c.Shown("KeyHelpPanel"));
  c.Click("KeyHelpCloseButton");
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));

  c.Click("KeyHelpButton");
  c.PressKey(Key::Back);
  EXPECT_FALSE(c.Shown("KeyHelpPanel"));
  EXPECT_FALSE(c.Shown("QuitDialog")) << "the back key closes the help, not the level";
  // The first press was used up by the help; only this second one reaches the level and asks to
  // quit.
  c.PressKey(Key::Back);
  EXPECT_TRUE(c.Shown("QuitDialog"));
}

TEST(KeyHelp, ItsShadeKeepsClicksFromTheCityBehindIt) {
  PanelCity c;
  c.Click("KeyHelpButton");
  // The speed button lies at this very point, yet the shade is hit first, so the help covers the
  // controls as well as the city.
  Rect speed = c.scene().ui().ScreenRect(*c.scene().Find("Speed3Button"), c.device.screenSize);
  EXPECT_EQ(c.scene().ui().ButtonAt(speed.Centre(), c.device.screenSize)->name(), "KeyHelpShade");
}

}  // namespace
}  // namespace mf
