// Rewarded videos through the scene's "ads" object: loading at scene start, one show per load, the
// reward types and the log lines of a failed load.

#include <gtest/gtest.h>

#include <memory>

#include "menu/MenuFixture.h"
#include "menu/PrizeWheel.h"
#include "services/RewardedAdController.h"
#include "services/ServiceFakes.h"

namespace mf {
namespace {

using testing::FakeVideos;
using testing::MenuGame;

// Follows rewarded videos from the load at scene start to the prize wheel, with a scripted
// provider under the real menu. MenuWithVideos installs the provider before opening the scene,
// because the scene start already asks for a video. A test then ends the video itself: Finish runs
// the reward callback, Close drops it. Whether the wheel's spin button is shown tells if a reward
// was granted. The controller is looked up in the current scene on each use, so it stays right
// after the scene is opened again.
struct MenuWithVideos {
  MenuGame t;
  std::shared_ptr<FakeVideos> videos = std::make_shared<FakeVideos>();
  explicit MenuWithVideos(bool holdAnswers = false) {
    videos->holdAnswers = holdAnswers;
    t.game.services.rewardedVideos = videos;
    t.Open();
  }
  RewardedAdController& ads() { return *RewardedAdController::Of(t.scene()); }
};

TEST(RewardedAds, ThePrizeButtonDoesNothingUntilTheVideoHasLoaded) {
  MenuWithVideos menu(true);
  EXPECT_EQ(menu.videos->loads, 1) << "loaded at scene start";
  menu.t.Click("PrizeButton");
  // The fake's video object exists from the start, but the answer that would hand it to the
  // controller is still held.
  EXPECT_EQ(menu.videos->video->shows, 0);
  menu.videos->Answer();
  menu.t.Click("PrizeButton");
  EXPECT_EQ(menu.videos->video->shows, 1);
}

TEST(RewardedAds, AWatchedWheelVideoOpensTheWheelAndASecondRequestFindsNothing) {
  MenuWithVideos menu;
  menu.t.Click("PrizeButton");
  EXPECT_FALSE(menu.t.Shown("WheelSpinButton")) << "nothing before the reward";
  menu.videos->video->Finish();
  EXPECT_TRUE(menu.t.Shown("WheelSpinButton"));
  EXPECT_TRUE(menu.t.Shown("PrizeWheelFonasImage"));
  EXPECT_FALSE(menu.t.scene().Find("PrizeWheelFonasImage")->Get<PrizeWheel>()->wheelRotationActive)
      << "the player starts the spin";
  menu.t.Click("WheelCloseButton");
  // The first show used the video up and closing the wheel loads no other, so this click neither
  // shows a video nor opens the wheel.
  menu.t.Click("PrizeButton");
  EXPECT_EQ(menu.videos->video->shows, 1) << "one show per load";
  EXPECT_FALSE(menu.t.Shown("WheelSpinButton"));
}

TEST(RewardedAds, AClosedVideoAndAnUnknownRewardTypeGrantNothing) {
  {
    MenuWithVideos menu;
    menu.t.Click("PrizeButton");
    menu.videos->video->Close();
    menu.t.Frames(2);
    EXPECT_FALSE(menu.t.Shown("WheelSpinButton"));
  }
  MenuWithVideos menu;
  // The reward type is not looked at before the show: the video plays, is used up and runs its
  // callback, and only then does type 2 turn out to open nothing.
  menu.ads().ShowAd(2);
  EXPECT_EQ(menu.videos->video->shows, 1) << "the video is shown";
  menu.videos->video->Finish();
  EXPECT_FALSE(menu.t.Shown("WheelSpinButton"));
  EXPECT_FALSE(menu.ads().CanShowAd());
}

TEST(RewardedAds, AFailedLoadIsLoggedAndLeavesNoVideo) {
  struct Case {
    std::string error;
    bool answerNothing;
    std::string logged;
  } cases[] = {
      {"no fill", false, "Rewarded ad failed to load an ad with error : no fill"},
      {"", true, "Unexpected error: Rewarded load event fired with null ad and null error."},
  };
  for (const Case& c : cases) {
    auto videos = std::make_shared<FakeVideos>();
    videos->error = c.error;
    videos->answerNothing = c.answerNothing;
    MenuGame t;
    t.game.services.rewardedVideos = videos;
    t.Open();
    ASSERT_FALSE(t.game.debugLog.lines().empty());
    // The fake answers during Open, so the controller's message is already the last line of the
    // log.
    EXPECT_EQ(t.game.debugLog.lines().back(), c.logged);
    EXPECT_FALSE(RewardedAdController::Of(t.scene())->CanShowAd());
    t.Click("PrizeButton");
    EXPECT_EQ(videos->video->shows, 0);
  }
}

TEST(RewardedAds, EachSceneStartLoadsAFreshVideoAndLetsGoOfTheOldOne) {
  MenuWithVideos menu;
  // Keeps the old video alive, so its destroyed flag can still be read after the controller has
  // let go of it.
  auto first = menu.videos->video;
  menu.t.Click("PrizeButton");
  // The next load must hand out a different object; otherwise the controller would get back the
  // very video it is expected to destroy.
  menu.videos->video = std::make_shared<testing::FakeVideo>();
  menu.ads().LoadAd();
  EXPECT_TRUE(first->destroyed);
  menu.t.Open();
  // One load from the constructor's Open, one from LoadAd and one from the second Open.
  EXPECT_EQ(menu.videos->loads, 3);
  EXPECT_TRUE(menu.ads().CanShowAd());
}

}  // namespace
}  // namespace mf
