// The end of a level: victory and defeat screens, the tally counting row by row, the plain and the
// video claim with its multiplier, the success buttons and the review prompt.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "campaign/LevelParameters.h"
#include "services/LocalReviewPrompt.h"
#include "services/ServiceFakes.h"
#include "store/PrefKeys.h"
#include "ui/PanelFixture.h"

namespace mf::testing {
namespace {

// The values a row label shows on each frame of the tally until the row after it starts.
std::vector<std::string> RowFrames(PanelCity& city, const char* label, int frames) {
  // Every call runs the city on, so consecutive calls read consecutive stretches of the tally. A
  // frame count that is one too long eats the first frame of the next row and shifts the
  // expectations after it.
  std::vector<std::string> seen;
  for (int i = 0; i < frames; ++i) {
    city.Frames(1);
    seen.push_back(city.TextOf(label));
  }
  return seen;
}

// A caller that passes a copy of its pointer keeps a handle on the fake, which it needs later to
// finish or close the video the city is showing.
Services WithVideos(std::shared_ptr<FakeVideos> videos) {
  Services services;
  services.rewardedVideos = std::move(videos);
  return services;
}

// The end screen of a level left with 100 gold and a bonus of 300, with a video ready to watch.
struct VideoEndScreen {
  // Claimed plainly this screen gives 100 + 300 = 400 gold; with the video the multiplier for 300
  // is three, so 100 + 3 * 300 = 1000.
  explicit VideoEndScreen(bool won) {
    city.city().gold = 100;
    won ? city.controls().ShowWin() : city.controls().ShowGameOver();
    city.tally().StartAnimation(0, 0, 0, 300, 0);
  }
  // Members are built in the order they are declared and before the constructor's body, so the
  // fake must stay above the city: the other way round, WithVideos would copy a pointer that is
  // not yet constructed.
  std::shared_ptr<FakeVideos> videos = std::make_shared<FakeVideos>();
  PanelCity city{WithVideos(videos)};
};

// 999 and 1000 sit on either side of the switch. The offer prints the multiplier and the bonus
// before multiplying, while the plain claim prints the bonus alone.
TEST(EndOfLevel, ClaimMultiplierIsThreeBelowAThousandAndTwoFromIt) {
  struct Case {
    int bonus;
    int multiplier;
    const char* offer;
  } cases[] = {{250, 3, "3x250"}, {999, 3, "3x999"}, {1000, 2, "2x1000"}, {4200, 2, "2x4200"}};
  // A new city for each case keeps the running tally of one bonus out of the next.
  for (const Case& c : cases) {
    PanelCity city;
    city.tally().StartAnimation(0, 0, 0, c.bonus, 0);
    EXPECT_EQ(city.tally().daugiklis, c.multiplier) << c.bonus;
    EXPECT_EQ(city.TextOf("TextClaimDouble"), c.offer);
    EXPECT_EQ(city.TextOf("TextClaimDefault"), std::to_string(c.bonus));
  }
}

TEST(EndOfLevel, TheGoldRowCountsWholeFromAnyGoldHeld) {
  // The store carries at most 10^9 of a resource, but a level adds to it; the row counts in a
  // type wide enough for any float held, bounded where no cast is defined.
  const struct {
    float held;
    const char* first;  // the row's first frame: the gold held and one step
    const char* last;   // and its end, with the bonus of 300
  } cases[] = {
      {1e9f, "1000000005", "1000000300"},
      {3e9f, "3000000005", "3000000300"},
      {std::numeric_limits<float>::max(), "9000000000000000000", "9000000000000000000"},
  };
  for (const auto& c : cases) {
    PanelCity city;
    city.city().gold = c.held;
    city.tally().StartAnimation(0, 0, 0, 300, 0);
    city.Frames(1 + 1 + 1 + 1 + 300 / 5);  // the rows before the gold
    std::vector<std::string> gold = RowFrames(city, "GoldStatsValueText", 70);
    EXPECT_EQ(gold.front(), c.first);
    EXPECT_EQ(gold.back(), c.last);
  }
}

// The rows are read in the order they count, with exactly the frames each one needs: 1, 2, 3, 2,
// 50 and 50. Changing an amount passed to StartAnimation means changing the frame count of its row
// too.
TEST(EndOfLevel, TallyCountsEachRowInTurnThenTheGold) {
  PanelCity city;
  // The gold row counts from the 4119 held at the end and not from the 3000 carried in: its first
  // frame shows 4119 + 5 = 4124.
  city.prefs.SetFloat("vir_goldActual", 3000);  // carried into the level
  city.city().gold = 4119;                      // held at its end
  city.tally().StartAnimation(/*kills=*/0, /*units=*/7, /*citizens=*/-12, /*bonus=*/250,
                              /*buildings=*/2);
  // No frame has run yet, so this is how the rows look before the counting begins.
  EXPECT_EQ(city.TextOf("PopulationStatsZeroValueText"), "(0)");
  EXPECT_EQ(city.TextOf("KillStatsValueText"), "0");
  // Kills end on the first frame; trained units 5, 7; population 0, -5, -10, -12; buildings 1, 2.
  EXPECT_EQ(RowFrames(city, "KillStatsValueText", 1), std::vector<std::string>{"0"});
  // These rows move five a frame and the last step is cut to fit, so 7 shows as 5, 7 and -12 goes
  // down as -5, -10, -12.
  EXPECT_EQ(RowFrames(city, "UnitsStatsValueText", 2), (std::vector<std::string>{"5", "7"}));
  EXPECT_EQ(RowFrames(city, "PopulationStatsValueText", 3),
            (std::vector<std::string>{"-5", "-10", "-12"}));
  // Buildings count one at a time; with steps of five the 2 would be reached in a single frame.
  EXPECT_EQ(RowFrames(city, "BuildingsStatsValueText", 2), (std::vector<std::string>{"1", "2"}));
  // 250 in steps of five is exactly 50 frames, which puts the next call on the first frame of the
  // gold row.
  std::vector<std::string> bonus = RowFrames(city, "BonusStatsValueText", 50);
  EXPECT_EQ(bonus.front(), "5");
  EXPECT_EQ(bonus.back(), "250");
  std::vector<std::string> gold = RowFrames(city, "GoldStatsValueText", 50);
  EXPECT_EQ(gold.front(), "4124");
  EXPECT_EQ(gold.back(), "4369") << "what the player has once the bonus is claimed";
  EXPECT_FALSE(city.tally().animationIsActive);
  // The claim must arrive at the figure the gold row has already promised: 4119 + 250 = 4369.
  city.controls().ShowWin();
  city.Click("ButtonClaimDefault");
  EXPECT_FLOAT_EQ(city.city().gold, 4369);
}

// A video claim made after the tally ended sets the gold row counting on to the multiplied gold.
TEST(EndOfLevel, AVideoClaimAfterTheTallyCountsTheGoldRowOnToTheMultipliedGold) {
  VideoEndScreen end(/*won=*/true);
  PanelCity& city = end.city;
  // The bonus row takes 300 / 5 = 60 frames and the gold row another 60, so 200 is enough to see
  // the tally end.
  city.Frames(200);
  ASSERT_FALSE(city.tally().animationIsActive);
  EXPECT_EQ(city.TextOf("GoldStatsValueText"), "400");
  city.Click("ButtonClaimDouble");
  end.videos->video->Finish();
  // From 400 to 1000 at five a frame is 120 frames; the rest of the 200 show that the row stops
  // there.
  std::vector<std::string> gold = RowFrames(city, "GoldStatsValueText", 200);
  EXPECT_EQ(gold.front(), "405") << "counts on from where it stood";
  EXPECT_EQ(gold.back(), "1000");
  EXPECT_FLOAT_EQ(city.city().gold, 1000);
}

TEST(EndOfLevel, AfterADefeatRestartIsOfferedAtOnceAfterAVictoryOnlyOnceClaimed) {
  for (bool won : {true, false}) {
    PanelCity city;
    won ? city.controls().ShowWin() : city.controls().ShowGameOver();
    EXPECT_TRUE(city.Shown("CanvasWin"));
    EXPECT_FALSE(city.Shown("CanvasControls"));
    EXPECT_FALSE(city.Shown("CanvasBuilding"));
    EXPECT_EQ(city.Shown("WinText"), won);
    EXPECT_EQ(city.Shown("DefeatText"), !won);
    // A defeat leaves the restart open without a claim, whereas the menu button waits for the
    // claim in both cases.
    EXPECT_EQ(city.Shown("ButtonRestart"), !won);
    EXPECT_FALSE(city.Shown("ButtonMenu"));
    EXPECT_TRUE(city.Shown("ButtonClaimDefault"));
  }
}

TEST(EndOfLevel, PlainClaimAddsTheBonusOnceAndOffersTheWayOut) {
  PanelCity city;
  city.city().gold = 1200;
  city.controls().ShowWin();
  city.tally().StartAnimation(3, 0, 5, 400, 0);
  city.Click("ButtonClaimDefault");
  EXPECT_FLOAT_EQ(city.city().gold, 1600);
  EXPECT_TRUE(city.Shown("ButtonRestart"));
  EXPECT_TRUE(city.Shown("ButtonMenu"));
  // The first claim takes away the video offer along with the plain one, which leaves no button on
  // the screen to add the bonus again.
  for (const char* gone :
       {"ButtonClaimDefault", "ButtonClaimDouble", "TextClaimDefault", "TextClaimDouble",
        "TextClaimDoubleAd", "ImageCoinsClaimDefault", "ImageCoinsClaimDouble"})
    EXPECT_FALSE(city.Shown(gone)) << gone;
  // HideSuccessButtons turns the screen back to its unclaimed look: the way out is hidden and the
  // claim offer returns.
  city.controls().HideSuccessButtons();
  EXPECT_FALSE(city.Shown("ButtonMenu"));
  EXPECT_TRUE(city.Shown("ButtonClaimDouble"));
}

// This city is built without any services, so there is no video behind the offer.
TEST(EndOfLevel, DoubleClaimIsUnavailableWithoutAVideo) {
  PanelCity city;
  city.city().gold = 100;
  city.controls().ShowWin();
  city.tally().StartAnimation(0, 0, 0, 300, 0);
  EXPECT_FALSE(city.Interactable("ButtonClaimDouble"));
  // Calling the handler directly goes past the disabled button, so the handler itself has to
  // refuse; otherwise the gold would become 1000.
  city.controls().OnClickClaimDouble();
  EXPECT_FLOAT_EQ(city.city().gold, 100);
  EXPECT_TRUE(city.Shown("ButtonClaimDefault")) << "the plain claim is still there";
}

TEST(EndOfLevel, WatchedVideoMultipliesTheBonusAndAnUnfinishedOneChangesNothing) {
  for (bool watched : {true, false}) {
    VideoEndScreen end(/*won=*/false);
    PanelCity& city = end.city;
    const std::shared_ptr<FakeVideos>& videos = end.videos;
    city.Click("ButtonClaimDouble");
    EXPECT_EQ(videos->video->shows, 1);
    EXPECT_FALSE(city.Interactable("ButtonClaimDouble")) << "the video is spent";
    EXPECT_FLOAT_EQ(city.city().gold, 100) << "nothing before the reward";
    // Finish earns the reward and Close ends the video without it; the two branches differ in
    // nothing else.
    if (watched)
      videos->video->Finish();
    else
      videos->video->Close();
    EXPECT_FLOAT_EQ(city.city().gold, watched ? 1000 : 100);
    // The gold row ends on what the player holds after the claim.
    city.Frames(400);
    // Without a claim the row still ends on 400, the 100 held plus the 300 on offer, although the
    // player's gold remains 100.
    EXPECT_EQ(city.TextOf("GoldStatsValueText"), watched ? "1000" : "400");
    EXPECT_EQ(city.Shown("ButtonMenu"), watched);
    EXPECT_EQ(city.Shown("ButtonClaimDefault"), !watched)
        << "without the reward the plain claim stays";
  }
}

TEST(EndOfLevel, LeavingWithoutClaimingKeepsTheLevelsGoldWithoutTheBonus) {
  PanelCity city;
  city.city().gold = 2500;
  city.controls().ShowGameOver();
  city.tally().StartAnimation(0, 0, 0, 700, 0);
  city.Click("ButtonRestart");
  // Restart stores the 2500 held, not 2500 + 700. It only requests the scene, and as no frame
  // follows, the request can still be read from pendingScene.
  EXPECT_FLOAT_EQ(city.prefs.GetFloat("vir_goldActual"), 2500);
  EXPECT_EQ(city.game.pendingScene(), kCityScene);
}

// Two plays are even but too few and five are enough but odd, so the cases pin both halves of the
// rule.
TEST(EndOfLevel, AVictoryAsksForAReviewAfterEveryEvenPlayFromTheFourth) {
  struct Case {
    int plays;
    int requests;
  } cases[] = {{2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 1}};
  for (const Case& c : cases) {
    auto review = std::make_shared<FakeReview>();
    Services services;
    services.review = review;
    PanelCity city(services);
    // The count is written after the city is built and still decides the outcome, so it is read
    // when the victory is shown.
    city.prefs.SetInt("vir_playClicked", c.plays);
    city.controls().ShowWin();
    EXPECT_EQ(review->requests, c.requests) << c.plays << " plays";
  }
  auto review = std::make_shared<FakeReview>();
  Services services;
  services.review = review;
  PanelCity city(services);
  // Four plays would bring the request after a victory, which leaves the defeat as the only reason
  // for none.
  city.prefs.SetInt("vir_playClicked", 4);
  city.controls().ShowGameOver();
  EXPECT_EQ(review->requests, 0) << "a defeat asks for nothing";
}

TEST(EndOfLevel, TheReviewDialogOverTheVictoryTakesTheBackKeyAndOpensNothingBeneath) {
  PanelCity city;
  // The prompt needs the game it belongs to, so it can be put in place only once the city exists,
  // not through the constructor.
  city.game.services.review =
      std::make_shared<LocalReviewPrompt>(city.game, "https://games.example/murkfield");
  city.prefs.SetInt("vir_playClicked", 4);
  city.controls().ShowWin();
  city.Frames(1);
  ASSERT_TRUE(city.Shown(LocalReviewPrompt::kFormName));
  InputEvent back;
  back.kind = InputEvent::Kind::KeyDown;
  back.key = Key::Back;
  city.game.input.Queue(back);
  // One press is queued but two frames run, so a press that closed the dialog and then leaked
  // through to the quit dialog would show up.
  city.Frames(2);
  EXPECT_FALSE(city.Shown(LocalReviewPrompt::kFormName));
  EXPECT_FALSE(city.camera().quitCanvasActive) << "the quit dialog stays closed";
  EXPECT_TRUE(city.device.openedLinks.empty()) << "back is not a rating";
}

}  // namespace
}  // namespace mf::testing

namespace mf::testing {
namespace {

// Empties a list of every building of the real city.
void ClearEverywhere(CityManager& city, std::vector<float> Building::*list) {
  // The pointer to member chooses the list, such as &Building::zombiesList, so one walk over the
  // buildings serves every kind of unit.
  city.ForEachBuildingInSwitchOrder([&](Building& b) { (b.*list).clear(); });
}

// Clears every infected and zombie of the real city and runs to the tick that ends the level.
void WinTheLevel(CityGame& city) {
  ClearEverywhere(city.city(), &Building::infectedList);
  ClearEverywhere(city.city(), &Building::zombiesList);
  city.RunToTickFrame();
}

TEST(EndOfLevelInTheCity, AWonLevelShowsTheTallyAndTheClaimedBonusIsCarriedToTheNextLevel) {
  CityGame city;
  city.Open();
  CityManager& c = city.city();
  WinTheLevel(city);
  Scene& s = city.scene();
  ASSERT_TRUE(UiAccess::IsShown(s, "CanvasWin"));
  EXPECT_TRUE(UiAccess::IsShown(s, "WinText"));
  EXPECT_FALSE(UiAccess::IsShown(s, "ButtonRestart"));
  EXPECT_EQ(UiAccess::TextOf(s, "WinText"),
            s.FindWithTag("Internal")->Get<GameplayTranslate>()->victoryText);
  auto& tally = *s.FindWithTag("Internal")->Get<FinishTextAnimation>();
  EXPECT_TRUE(tally.animationIsActive);
  // The real city works out this bonus itself, so the test reads it, and the gold, before the
  // claim instead of expecting fixed numbers.
  int bonus = tally.bonusStatic;
  float gold = c.gold;
  city.Frames(5);
  s.ui().ClickElement(*UiAccess::Element(s, "ButtonClaimDefault"));
  EXPECT_FLOAT_EQ(c.gold, gold + float(bonus));
  ASSERT_TRUE(UiAccess::IsShown(s, "ButtonMenu"));
  s.ui().ClickElement(*UiAccess::Element(s, "ButtonMenu"));
  // Leaving through the menu writes the gold with its bonus to the preference, which is how it
  // outlives the level.
  EXPECT_FLOAT_EQ(city.prefs.GetFloat("vir_goldActual"), gold + float(bonus));
  EXPECT_EQ(city.game.pendingScene(), kMenuScene);
}

// After a won campaign level the next one is a click away: its parameters are written as the
// map's Play writes them, the resources are carried, and the city starts again on it. The last
// level and a lost one offer no next level.
TEST(EndOfLevelInTheCity, AWonLevelOffersTheNextLevelAndTheLastOneDoesNot) {
  // Missions are numbered from zero: 4 is the fifth level, with a sixth to follow, and 99 is the
  // hundredth.
  for (int mission : {4, 99}) {
    CityGame city;
    city.prefs.SetInt(PrefKeys::kCurrentMission, mission);
    city.Open();
    CityManager& c = city.city();
    WinTheLevel(city);
    Scene& s = city.scene();
    city.Frames(5);
    s.ui().ClickElement(*UiAccess::Element(s, "ButtonClaimDefault"));
    ASSERT_TRUE(UiAccess::IsShown(s, "ButtonMenu"));
    if (mission == 99) {
      EXPECT_FALSE(UiAccess::IsShown(s, "ButtonNextLevel")) << "level 100 is the last";
      // Skipping the rest also keeps mission + 1 = 100 from being used as an index into
      // kCampaignSquares.
      continue;
    }
    ASSERT_TRUE(UiAccess::IsShown(s, "ButtonNextLevel"));
    // Read after the claim, so the amount that must be carried over already includes the bonus.
    float gold = c.gold;
    s.ui().ClickElement(*UiAccess::Element(s, "ButtonNextLevel"));
    EXPECT_EQ(city.prefs.GetInt(PrefKeys::kCurrentMission), mission + 1);
    EXPECT_EQ(city.prefs.GetInt(PrefKeys::kSquaresSize), kCampaignSquares[mission + 1]);
    EXPECT_FLOAT_EQ(city.prefs.GetFloat(PrefKeys::kGoldActual), gold);
    EXPECT_EQ(city.game.pendingScene(), kCityScene);
  }
}

// NEXT LEVEL offers only a level the map has open, and a win's unlock holds when the next level
// is played and won before the map is seen again.
TEST(EndOfLevelInTheCity, NextLevelOffersOnlyOpenLevelsAndNoWinLosesItsUnlock) {
  auto winAndClaim = [](CityGame& city) {
    WinTheLevel(city);
    city.Frames(5);
    city.scene().ui().ClickElement(*UiAccess::Element(city.scene(), "ButtonClaimDefault"));
    return UiAccess::IsShown(city.scene(), "ButtonNextLevel");
  };
  {
    CityGame city;  // level 26 started directly while only the first twenty are open
    city.prefs.SetInt(PrefKeys::kMissionMax, 20);
    city.prefs.SetInt(PrefKeys::kCurrentMission, 25);
    city.Open();
    EXPECT_FALSE(winAndClaim(city)) << "NEXT LEVEL offered the locked level 27";
  }
  CityGame city;
  city.prefs.SetInt(PrefKeys::kMissionMax, 20);
  city.prefs.SetInt(PrefKeys::kCurrentMission, 19);
  city.Open();
  ASSERT_TRUE(winAndClaim(city)) << "winning level 20 opens level 21";
  EXPECT_EQ(city.prefs.GetInt(PrefKeys::kMissionMax), 30);
  city.scene().ui().ClickElement(*UiAccess::Element(city.scene(), "ButtonNextLevel"));
  city.Frames(2);  // the load, then the level's set-up
  ASSERT_EQ(city.prefs.GetInt(PrefKeys::kCurrentMission), 20);
  EXPECT_TRUE(winAndClaim(city));
  // The map, next time it opens, takes the last win.
  UnlockAfterWin(city.prefs, city.prefs.GetInt(PrefKeys::kMissionUnlockedNew));
  EXPECT_EQ(city.prefs.GetInt(PrefKeys::kMissionMax), 30) << "levels 21 to 30 closed again";
}

TEST(EndOfLevelInTheCity, ALostLevelOffersTheRestartAtOnce) {
  CityGame city;
  city.Open();
  CityManager& c = city.city();
  // The level is lost when citizens, police and military are all gone, so all three lists are
  // emptied before the tick.
  for (auto list : {&Building::citizensList, &Building::policemanList, &Building::militaryList})
    ClearEverywhere(c, list);
  city.RunToTickFrame();
  Scene& s = city.scene();
  ASSERT_TRUE(UiAccess::IsShown(s, "CanvasWin"));
  EXPECT_TRUE(UiAccess::IsShown(s, "DefeatText"));
  EXPECT_FALSE(UiAccess::IsShown(s, "WinText"));
  ASSERT_TRUE(UiAccess::IsShown(s, "ButtonRestart"));
  EXPECT_FALSE(UiAccess::IsShown(s, "ButtonNextLevel"));
  s.ui().ClickElement(*UiAccess::Element(s, "ButtonRestart"));
  EXPECT_EQ(city.game.pendingScene(), kCityScene);
  // The click only requests the scene and this frame loads it. The scene is then asked for again,
  // because s was taken before the restart.
  city.Frames(1);
  EXPECT_FALSE(UiAccess::IsShown(city.scene(), "CanvasWin")) << "the level starts again";
}

}  // namespace
}  // namespace mf::testing
