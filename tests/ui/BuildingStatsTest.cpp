// The statistics overlay of the building panel: number formats, the change numbers and their
// rising animation, the strengths and their icons, training displays, health bars and the
// selection's effect on the panel's buttons.

#include <gtest/gtest.h>

#include "platform/Game.h"
#include "ui/NumberFormat.h"
#include "ui/PanelFixture.h"
#include "ui/TextAnimation.h"

namespace mf::testing {
namespace {

// Checks number formatting on its own and then the overlay on a running PanelCity. The overlay
// compares the selected building's counts with those it showed last, so a test first selects and
// runs to a tick, then changes the unit lists and runs to the next tick to see the difference.
// Health bars and button states are read straight after selecting, without a tick. Timers set to
// 1e9 and a paused building hold the simulation still where it would alter the numbers under test.
TEST(NumberFormat, StrengthsAreRoundedToHundredthsHalfToEven) {
  // 0.125 and 0.375 lie exactly between two hundredths and go to the even one, 0.12 and 0.38.
  // Below a hundredth the two formats part: a strength per unit reads "<0.01", even for 0, while a
  // total reads "0".
  struct Case {
    float value;
    const char* perUnit;
    const char* total;
  } cases[] = {
      {0.125f, "0.12", "0.12"}, {0.375f, "0.38", "0.38"}, {0.004f, "<0.01", "0"},
      {0, "<0.01", "0"},        {2.5f, "2.5", "2.5"},     {0.6f, "0.6", "0.6"},
      {12, "12", "12"},         {0.03f, "0.03", "0.03"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormat::Strength(c.value), c.perUnit) << c.value;
    EXPECT_EQ(NumberFormat::TotalStrength(c.value), c.total) << c.value;
  }
  // Products of float rates read as the player would write them.
  EXPECT_EQ(NumberFormat::Decimal(0.03f * 5), "0.15");
  // Trailing zeros are dropped as well, so the product reads "6" and not "6.00".
  EXPECT_EQ(NumberFormat::Decimal(0.6f * 10), "6");
}

// A city with one selected flat whose first counts are already on display, so the next change has
// something to be compared with. The base is built before its members, which lets the flat be
// added in its initialiser and selected in the constructor body.
struct StatsCity : PanelCity {
  Building& flat = AddBuilding(kKindFlat, "FLAT 01", 4, 2, 12, 3, 1);
  StatsCity() {
    Select("FLAT 01");
    RunToTickFrame();
  }
  // Expects a tag that exists and carries the animation; there is no check for a missing one.
  TextAnimation& Animation(const char* tag) {
    return *scene().FindWithTag(tag)->Get<TextAnimation>();
  }
};

// Military falls from 12 to 9 and the infected rise from 2 to 6, and only these two kinds may
// start an animation. The building total is 4 citizens + 6 infected + 9 military + 3 police = 22;
// the one zombie inside is not counted.
TEST(BuildingStats, ChangedCountsShowTheirDifferenceAndStartTheirAnimation) {
  StatsCity city;
  city.flat.zombieChangeTime = 1e9f;
  city.flat.militaryList.resize(9);
  city.flat.AddInfected(4);
  city.RunToTickFrame();
  EXPECT_EQ(city.TextOf("MilitaryQtyText"), "9");
  EXPECT_EQ(city.TextOf("MilitaryQtyTextLoss"), "-3");
  EXPECT_EQ(city.TextOf("InfectedQtyText"), "6");
  EXPECT_EQ(city.TextOf("InfectedQtyTextIncrease"), "+4");
  EXPECT_TRUE(city.Animation("mlt_lost").animationActive);
  EXPECT_TRUE(city.Animation("inf_lost").animationActive);
  EXPECT_FALSE(city.Animation("ctz_lost").animationActive);
  EXPECT_EQ(city.TextOf("BuildQtyText"), "22/200")
      << "humans and infected over the building's capacity";
}

// A change number shows one change of one building: gone 1.5 s after its change, it does not
// come back when its card is shown again, and a building selected next never shows another's.
TEST(BuildingStats, AChangeNumberBelongsToOneChangeInOneBuilding) {
  StatsCity city;
  Building& other = city.AddBuilding(kKindFlat, "FLAT 02", 5);
  for (Building* b : {&city.flat, &other}) b->zombieChangeTime = b->fightTimeInterval = 1e9f;
  auto changeShown = [&] { return city.Shown("CitizenQtyTextLoss"); };
  city.flat.citizensList.resize(1);
  city.RunToTickFrame();
  ASSERT_TRUE(changeShown());
  EXPECT_EQ(city.TextOf("CitizenQtyTextLoss"), "-3");
  city.Frames(50);  // past 1.5 s
  EXPECT_FALSE(changeShown());

  city.controls().ShowPolicemanButtons();  // hides the citizens' card
  city.controls().HidePolicemanButtons();  // and shows it again
  EXPECT_TRUE(city.Shown("CitizenQtyText"));
  EXPECT_FALSE(changeShown()) << "an old change came back with its card";

  // From 1 back to 4 this is a gain, and the same label is expected to show it.
  city.flat.citizensList.resize(4, 1.0f);
  city.RunToTickFrame();
  ASSERT_TRUE(changeShown());
  city.controls().ShowMilitaryButtons();
  city.controls().HideMilitaryButtons();
  EXPECT_FALSE(changeShown()) << "a hidden card takes its rising change with it";

  city.flat.citizensList.resize(2);
  city.RunToTickFrame();
  ASSERT_TRUE(changeShown());
  city.Select("FLAT 02");
  EXPECT_FALSE(changeShown()) << "FLAT 01's change shown over FLAT 02";
  // FLAT 01 was left with 2 citizens and FLAT 02 has 5. If the last shown counts survived the
  // selection, a tick would report a change of 3 that never took place.
  for (int tick = 0; tick < 20; ++tick) {
    city.RunToTickFrame();
    EXPECT_FALSE(changeShown()) << "FLAT 02 did not change";
  }
}

// The motion is 50 units up and half the size again in one second. At 1.6 seconds it is past its
// end, and position, scale and offset must be back at their start exactly, or each later change
// would begin a little higher.
TEST(TextAnimation, RisesAndGrowsForOneAndAHalfSecondsThenRests) {
  StatsCity city;
  TextAnimation& anim = city.Animation("plc_lost");
  SceneObject& label = anim.gameObject();
  Vec2 restingOffset = label.Get<RectTransform>()->offset;
  anim.StartAnimation();
  EXPECT_TRUE(label.Get<Text>()->enabled);
  city.Frames(10, 0.1f);  // one second
  EXPECT_NEAR(label.localPosition.y, 50, 0.5f);
  EXPECT_NEAR(label.localScale.x, 1.5f, 0.01f);
  // The offset on the screen counts downwards, so a label that rises in its own position gets a
  // smaller offset.
  EXPECT_LT(label.Get<RectTransform>()->offset.y, restingOffset.y) << "moves up on the screen";
  anim.StartAnimation();  // a second change does not restart the motion
  EXPECT_NEAR(label.localPosition.y, 50, 0.5f);
  city.Frames(6, 0.1f);
  EXPECT_FALSE(anim.animationActive);
  EXPECT_FALSE(label.Get<Text>()->enabled);
  EXPECT_EQ(label.localPosition.y, 0);
  EXPECT_EQ(label.localScale.x, 1);
  EXPECT_EQ(label.Get<RectTransform>()->offset.y, restingOffset.y);
}

// On a phone the panel's elements take placements of their own; the change number still rises
// and grows from its place there, and the weaker side's strength icon is drawn smaller there.
TEST(TextAnimation, OnAPhoneTheChangeNumberMovesFromItsPhonePlaceAndTheWeakerIconShrinks) {
  for (Vec2 screen : {Vec2{844, 390}, Vec2{390, 844}}) {
    SCOPED_TRACE(screen.x > screen.y ? "sideways" : "upright");
    StatsCity city;
    city.device.phone = true;
    city.device.screenSize = screen;
    const UiSystem& ui = city.scene().ui();
    TextAnimation& anim = city.Animation("plc_lost");
    const SceneObject& label = anim.gameObject();
    const Rect rest = ui.ScreenRect(label, screen);
    anim.StartAnimation();
    city.Frames(10, 0.1f);  // one second: 50 units up, 1.5 times the size
    const Rect risen = ui.ScreenRect(label, screen);
    const float unit = ui.ScaleOf(screen);
    EXPECT_NEAR(rest.Centre().y - risen.Centre().y, 50 * unit, 1);
    EXPECT_NEAR(risen.height, rest.height * 1.5f, 0.5f);
    city.Frames(6, 0.1f);
    const Rect back = ui.ScreenRect(label, screen);
    EXPECT_FLOAT_EQ(back.y, rest.y);
    EXPECT_FLOAT_EQ(back.height, rest.height);

    Building& flat = city.AddBuilding(kKindFlat, "FLAT 02", 0, 0, 0, 0);
    flat.militaryKillsPerSec = 0.5f;
    flat.militaryList = {1, 1, 1, 1, 1};
    city.Select("FLAT 02");
    city.RunToTickFrame();
    const SceneObject& zombie = *UiAccess::Element(city.scene(), "ZombieStrengthImage");
    const SceneObject& human = *UiAccess::Element(city.scene(), "HumanStrengthImage");
    EXPECT_NEAR(ui.ScreenRect(zombie, screen).width, 0.8f * ui.ScreenRect(human, screen).width,
                1e-3);
  }
}

TEST(BuildingStats, StrengthsAndTheirIconsCompareTheTwoSides) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 0, 0, 0, 0);
  flat.militaryKillsPerSec = 0.5f;
  flat.militaryList = {1, 1, 1, 1, 1};
  flat.citizenKillsPerSec = 0.004f;
  city.Select("FLAT 01");
  city.RunToTickFrame();
  EXPECT_EQ(city.TextOf("ZombieStrengthText"), "0");
  EXPECT_EQ(city.TextOf("HumanStrengthText"), "2.5");
  EXPECT_EQ(city.TextOf("CitizenDamageText"), "<0.01");
  SceneObject* zombieIcon = UiAccess::Element(city.scene(), "ZombieStrengthImage");
  SceneObject* humanIcon = UiAccess::Element(city.scene(), "HumanStrengthImage");
  EXPECT_FLOAT_EQ(zombieIcon->localScale.x, 0.8f);
  EXPECT_FLOAT_EQ(humanIcon->localScale.x, 1);
  EXPECT_FLOAT_EQ(zombieIcon->Get<RectTransform>()->size.x, 72 * 0.8f);
}

// The flat is selected and not the barracks, so the display has to read the queues of the whole
// city. Of a progress of 1.4 only the part after the point fills the picture, as the 1 is whole.
TEST(BuildingStats, TrainingDisplaysFollowTheCityQueues) {
  PanelCity city;
  Building& barracks = city.AddBuilding(kKindMilitary, "MILITARY 01");
  city.AddBuilding(kKindFlat, "FLAT 01");
  city.Select("FLAT 01");
  city.RunToTickFrame();
  EXPECT_EQ(city.TextOf("MilitaryTrainText"), "");
  EXPECT_EQ(city.stats().militaryTrainImage->fillAmount, 0);
  barracks.militaryTrainRequired = 3;
  barracks.militaryActual = 1.4f;
  barracks.pauseGame = true;  // keep the progress where the test put it
  city.RunToTickFrame();
  EXPECT_EQ(city.TextOf("MilitaryTrainText"), "3");
  EXPECT_NEAR(city.stats().militaryTrainImage->fillAmount, 0.4f, 1e-5f);
}

TEST(BuildingStats, HealthBarsShowTheAverage) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 2, 0, 0, 0, 2);
  flat.citizensList = {0.5f, 1};
  flat.zombiesList = {0.2f, 0.4f};
  flat.fightTimeInterval = 1e9f;  // no fight while the test looks
  city.Select("FLAT 01");
  EXPECT_FLOAT_EQ(UiAccess::SliderOf(city.scene(), "FillSliderCitizen")->value, 0.75f);
  EXPECT_FLOAT_EQ(UiAccess::SliderOf(city.scene(), "FillSliderZombie")->value, 0.3f);
  EXPECT_FLOAT_EQ(UiAccess::SliderOf(city.scene(), "FillSliderMilitary")->value, 0);
}

// The top bar's counts have one owner, the city: an open panel never writes its building's.
TEST(BuildingStats, TheTopBarKeepsTheCitysCountsWhileAPanelIsOpen) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 2, 0, 0, 0, 2);
  city.AddBuilding(kKindFlat, "FLAT 02", 30, 0, 0, 0, 0);
  flat.fightTimeInterval = 1e9f;
  city.Select("FLAT 01");
  for (int frame = 0; frame < 45; ++frame) {
    city.Frames(1);
    if (city.game.clock.frameCount < 15) continue;  // the city's first tick shows them
    ASSERT_EQ(city.TextOf("NonInfectedCountText"),
              std::to_string(city.city().GetNonInfectedCountOverall()))
        << "frame " << frame;
    ASSERT_EQ(city.TextOf("InfectedCountText"),
              std::to_string(city.city().GetInfectedCountOverall()))
        << "frame " << frame;
  }
}

// Selecting the laboratory afterwards shows that the buttons come back, so each selection must set
// them anew and not only take them away.
TEST(BuildingStats, SelectingASurvivalCentreTakesAwayUpgradesAndDestroy) {
  PanelCity city;
  city.AddBuilding(kKindSurvival, "SURVIVAL 01", 3);
  city.AddBuilding(kKindLab, "LAB 01", 3);
  city.Select("SURVIVAL 01");
  EXPECT_FALSE(city.Shown("BuildingUpgradesButton"));
  EXPECT_FALSE(city.Shown("BuildingUpgradesText"));
  EXPECT_FALSE(city.Interactable("BuildingDestroyButton"));
  city.Select("LAB 01");
  EXPECT_TRUE(city.Shown("BuildingUpgradesButton"));
  EXPECT_TRUE(city.Interactable("BuildingDestroyButton"));
}

TEST(BuildingStats, SelectionOfARemovedBuildingIsForgotten) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 3);
  city.Select("FLAT 01");
  ASSERT_EQ(city.stats().building(), &flat.gameObject());
  city.city().KindList(kKindFlat).clear();
  city.scene().Destroy(flat.gameObject());
  city.Frames(1);
  EXPECT_EQ(city.stats().building(), nullptr);
  city.RunToTickFrame();  // the refresh skips a building that is gone
  city.controls().ShowCitizenButtons();
  EXPECT_FALSE(city.Shown("CitizenAddButton1"));
}

}  // namespace
}  // namespace mf::testing

namespace mf::testing {
namespace {

// Three reasons decide the three buttons: the citizens miss enough health, the soldiers miss too
// little, and the infected are already being cured. The check is called directly, so the result
// does not depend on when the next tick comes.
TEST(BuildingStats, HealButtonsFollowTheWoundedAndTheHealSwitches) {
  PanelCity city;
  Building& flat = city.AddBuilding(kKindFlat, "FLAT 01", 2, 1, 2);
  flat.citizensList = {0.2f, 0.3f};  // 1.5 missing: healing needed
  flat.militaryList = {0.9f, 0.9f};  // 0.2 missing: not needed
  flat.healStateInfected = true;     // curing already runs
  city.Select("FLAT 01");
  city.stats().CheckHealRequired();
  EXPECT_TRUE(city.Shown("CitizenHealButton"));
  EXPECT_TRUE(city.Shown("CitizenHealText"));
  EXPECT_FALSE(city.Shown("MilitaryHealButton"));
  EXPECT_FALSE(city.Shown("InfectedHealButton"));
  // The citizens are as wounded as before, so the switch alone must take the button away.
  flat.healStateCitizens = true;
  city.stats().CheckHealRequired();
  EXPECT_FALSE(city.Shown("CitizenHealButton"));
}

}  // namespace
}  // namespace mf::testing
