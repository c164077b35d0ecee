// The prize wheel: the sectors' prizes and their edges, the picture that puts the paid prize under
// the arrow, and one spin in the real menu from the spin button to the gold in the store.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "MenuFixture.h"
#include "menu/PrizeWheel.h"
#include "menu/WheelPicture.h"

namespace mf {
namespace {

using testing::MenuGame;

TEST(PrizeWheelSectors, EachAngleRangePaysItsPrizeAndOthersPayNinetyNine) {
  const PrizeWheel wheel;  // construction values 400, 200, 800, 400, 2000, 200, 3000, 1000
  struct Case {
    float angle;
    int gold;
  } cases[] = {
      {0, 2000},  {44.99f, 2000}, {45, 200},    {89.99f, 200},
      {90, 3000}, {135, 1000},    {180, 400},   {225, 200},
      {270, 800}, {314.99f, 800}, {315, 400},   {359.99f, 400},
      {360, 400}, {-0.01f, 99},   {360.5f, 99}, {std::numeric_limits<float>::quiet_NaN(), 99},
  };
  for (const Case& c : cases) EXPECT_EQ(wheel.PrizeAt(c.angle), c.gold) << c.angle;
}

// The sector drawn at a screen angle (clockwise from the top): the last layer that reaches it.
int SectorDrawnAt(const std::vector<WheelPicture::Layer>& layers, float screenAngle) {
  int sector = -1;
  for (const auto& layer : layers)
    if (layer.fill * 360 > screenAngle) sector = layer.sector;
  return sector;
}

TEST(PrizeWheelPicture, ThePrizeDrawnUnderTheArrowIsThePrizePaid) {
  for (float angle = 0; angle < 360; angle += 0.7f) {
    auto layers = WheelPicture::Layers(angle);
    ASSERT_LE(layers.size(), size_t(WheelPicture::kLayers));
    const int underArrow = SectorDrawnAt(layers, 0.001f);
    EXPECT_EQ(WheelPicture::PrizeOfSector(underArrow), PrizeWheel::PrizeNumberAt(angle)) << angle;
    // Every point of the disc shows the sector that turned there, so each sector keeps its 45
    // degrees.
    for (float screen = 0.3f; screen < 360; screen += 11.3f) {
      const float local = std::fmod(screen + angle, 360.0f);
      EXPECT_EQ(SectorDrawnAt(layers, screen), int(local / 45)) << angle << " at " << screen;
    }
  }
}

TEST(PrizeWheelPicture, PrizeLabelsSitInTheMiddleOfTheirSectors) {
  // At angle 0 prize 5's sector spans 0..45 degrees clockwise from the top: up and to the right.
  Vec2 five = WheelPicture::SectorMiddle(WheelPicture::SectorOfPrize(5), 0, 100);
  EXPECT_NEAR(five.x, 100 * std::sin(22.5f * kDegToRad), 1e-3);
  EXPECT_NEAR(five.y, -100 * std::cos(22.5f * kDegToRad), 1e-3);
  // Turned by 90 degrees, prize 7's sector comes under the arrow.
  Vec2 seven = WheelPicture::SectorMiddle(WheelPicture::SectorOfPrize(7), 90, 100);
  EXPECT_NEAR(seven.x, 100 * std::sin(22.5f * kDegToRad), 1e-3);
  EXPECT_LT(seven.y, 0);
}

struct WheelInTheMenu : ::testing::Test {
  MenuGame t;
  PrizeWheel* wheel = nullptr;
  void SetUp() override {
    t.Open();
    wheel = t.scene().Find("PrizeWheelFonasImage")->Get<PrizeWheel>();
    ASSERT_NE(wheel, nullptr);
    t.controls().ShowWheelDialog();
  }
  // Runs frames until the wheel has stopped; returns how many it took.
  int SpinToAStop() {
    int frames = 0;
    while (wheel->wheelRotationActive && frames < 2000) {
      t.Frames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(WheelInTheMenu, ASpinSlowsToAStopAndPaysThePrizeUnderTheArrowOneSecondLater) {
  t.prefs.SetFloat("vir_goldActual", 2.7f);
  EXPECT_EQ(t.LabelText("Prize7Text"), "3000");
  t.game.random.Script(2.0f);
  t.Click("WheelSpinButton");
  EXPECT_TRUE(wheel->wheelRotationActive);
  EXPECT_FALSE(t.Shown("WheelSpinButton")) << "one spin per reward";
  EXPECT_FALSE(t.scene().Find("WheelSpinButton")->Get<Button>()->interactable);
  // 2 degrees a frame, 0.1 / 30 slower each frame: 600 frames.
  EXPECT_NEAR(SpinToAStop(), 601, 2);
  const int prize = wheel->PrizeAt(wheel->WheelAngle());
  t.Frames(25);
  EXPECT_FALSE(t.Shown("PrizeDialog")) << "the prize waits a second after the stop";
  EXPECT_FLOAT_EQ(t.prefs.GetFloat("vir_goldActual"), 2.7f);
  t.Frames(10);
  EXPECT_TRUE(t.Shown("PrizeDialog"));
  EXPECT_EQ(t.LabelText("PrizeText"), std::to_string(prize));
  EXPECT_FLOAT_EQ(t.prefs.GetFloat("vir_goldActual"), 2.7f + float(prize))
      << "the fraction stays in the store";
  EXPECT_EQ(t.LabelText("GoldValue"), std::to_string(prize + 2));
  t.Frames(60);
  EXPECT_FLOAT_EQ(t.prefs.GetFloat("vir_goldActual"), 2.7f + float(prize)) << "paid once";
}

TEST_F(WheelInTheMenu, TheSpinButtonComesBackOnlyWhenTheDialogIsClosedAndReopened) {
  t.game.random.Script(1.5f);
  t.Click("WheelSpinButton");
  SpinToAStop();
  t.Frames(40);
  EXPECT_FALSE(t.Shown("WheelSpinButton"));
  t.Click("PrizeCancelButton");
  EXPECT_FALSE(t.Shown("PrizeWheelFonasImage"));
  EXPECT_FALSE(t.Shown("PrizeDialog"));
  EXPECT_TRUE(t.control().inputActive);
  EXPECT_FLOAT_EQ(wheel->WheelAngle(), 0) << "the wheel is turned back";
  t.controls().ShowWheelDialog();
  EXPECT_FALSE(t.control().inputActive);
  EXPECT_TRUE(t.Shown("WheelSpinButton"));
  EXPECT_TRUE(t.scene().Find("WheelSpinButton")->Get<Button>()->interactable);
}

TEST_F(WheelInTheMenu, TheShadeKeepsPressesFromTheMenuBeneath) {
  const Vec2 settings =
      t.scene().ui().ScreenRect(*t.scene().Find("SettingsButton"), t.device.screenSize).Centre();
  EXPECT_EQ(t.scene().ui().ButtonAt(settings, t.device.screenSize), t.scene().Find("WheelShade"));
  t.Click("WheelCloseButton");
  EXPECT_EQ(t.scene().ui().ButtonAt(settings, t.device.screenSize),
            t.scene().Find("SettingsButton"));
}

}  // namespace
}  // namespace mf
