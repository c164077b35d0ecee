// The local service providers: their own tables beside the game's preferences, the reward clip,
// the consent form and the play statistics it allows, the review dialog and the leaderboard
// screen, each through the interface the game uses.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "LayoutChecks.h"
#include "menu/MenuFixture.h"
#include "platform/SqlitePreferences.h"
#include "platform/TestGame.h"
#include "services/LeaderboardScreen.h"
#include "services/LocalConsent.h"
#include "services/LocalGameServices.h"
#include "services/LocalReviewPrompt.h"
#include "services/LocalRewardedVideos.h"
#include "services/PlayStatistics.h"
#include "services/RewardClip.h"
#include "services/ServiceDatabase.h"
#include "services/ServiceIds.h"
#include "services/ServiceProviders.h"
#include "store/TempFolder.h"

namespace mf {
namespace {

using testing::MenuGame;
using testing::TestGame;

// Runs the local services against database files in temporary folders, with a bare test game or,
// for the leaderboard and the back key, the whole menu. Requests are answered through callbacks,
// and the tests step a frame before they read what came back. Forms are scene objects, found by
// name and pressed through the UI. The consent provider links several parts: its answer goes into
// the service database and decides whether the play statistics write anything.
TEST(ServiceTables, ScoresAndAchievementsKeepTheirDatesBesideTheGamesPreferences) {
  TempFolder folder;
  const std::string file = (folder / "preferences.sqlite3").string();
  {
    auto prefs = SqlitePreferences::Open(file);
    ASSERT_TRUE(prefs.store);
    // The only key the game itself stores here. The store closes at the end of this block, and the
    // count of one after reopening shows that the service tables in the same file add no keys.
    prefs.store->SetInt("vir_zombieKills", 5);
  }
  {
    ServiceDatabase db(file);
    ASSERT_TRUE(db.ok()) << db.error();
    // The quote in this name would end a string literal in a statement pasted together from text.
    // It has to be stored and matched as plain data: the three scores found under it at the end
    // show that the table and the exact name both survived.
    const std::string odd = "board'); DROP TABLE local_scores; --";
    for (long long score : {300, 900, 600}) EXPECT_TRUE(db.AddScore(odd, score));
    EXPECT_TRUE(db.AddScore("another board", 5000));
    // Three scores went in out of order and the limit is two, so 900 and 600 come back, highest
    // first. The 5000 on the other board must not appear among them.
    auto best = db.BestScores(odd, 2);
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].score, 900);
    EXPECT_EQ(best[1].score, 600);
    EXPECT_EQ(best[0].reportedAt.size(), 19u) << best[0].reportedAt;
    EXPECT_TRUE(db.ReportProgress("king", 40));
    const std::string first = db.FindAchievement("king")->firstReportedAt;
    EXPECT_TRUE(db.ReportProgress("king", 100));
    // A report below the stored progress still returns true, so the result does not tell whether
    // the record rose. Here 10 after 100 leaves 100.
    EXPECT_TRUE(db.ReportProgress("king", 10));
    EXPECT_DOUBLE_EQ(db.FindAchievement("king")->progress, 100) << "progress only grows";
    EXPECT_EQ(db.FindAchievement("king")->firstReportedAt, first);
    EXPECT_FALSE(db.FindAchievement("guru"));
  }
  auto reopened = SqlitePreferences::Open(file);
  ASSERT_EQ(reopened.status, SqlitePreferences::OpenStatus::Opened) << reopened.reason;
  ASSERT_EQ(reopened.store->All().size(), 1u) << "nothing of the services among the game's keys";
  ServiceDatabase again(file);
  EXPECT_EQ(again.BestScores("board'); DROP TABLE local_scores; --", 5).size(), 3u);
  EXPECT_TRUE(again.EraseAll());
  EXPECT_TRUE(again.BestScores("another board", 5).empty());
}

TEST(ServiceTables, AnUnusableDatabaseFailsSoftlyAndSignInFails) {
  TempFolder folder;
  // SQLite can create a database file but not the folder above it, so opening fails here. The
  // object still exists and can be called: it keeps the error text, and writes return false.
  auto db = std::make_shared<ServiceDatabase>((folder / "missing" / "db.sqlite3").string());
  EXPECT_FALSE(db->ok());
  EXPECT_FALSE(db->error().empty());
  EXPECT_FALSE(db->AddScore("b", 1));
  TestGame t;
  t.Load([](Scene&) {});
  LocalGameServices client(t.game, db);
  // Starts as the opposite of the expected answer, so the check below also fails if the callback
  // never runs.
  bool answer = true;
  client.SignIn(true, [&answer](bool signedIn) { answer = signedIn; });
  t.Frames(1);
  EXPECT_FALSE(answer);
  EXPECT_FALSE(client.IsSignedIn());
}

// Loads one reward clip into an empty scene and counts the rewards it grants. The callbacks
// capture this object, so it must stay where it was built for as long as the video may call back.
struct ClipScene {
  TestGame t;
  std::shared_ptr<RewardedVideo> video;
  std::string error;
  int rewards = 0;
  explicit ClipScene(bool rewardsOn) {
    t.Load([](Scene&) {});
    // The provider lives only as long as the constructor, so the video has to work without it. The
    // frame that brings the answer runs before the provider goes out of scope.
    LocalRewardedVideos videos(t.game, rewardsOn);
    videos.Load("unit", [this](std::shared_ptr<RewardedVideo> v, std::string e) {
      video = std::move(v);
      error = e;
    });
    t.Frames(1);
  }
  // Needs a loaded video: with rewards off the pointer is null, and that test does not call this.
  void Show() {
    video->Show([this] { ++rewards; });
  }
  bool ClipOpen() { return t.game.scene()->Find(RewardClip::kFormName) != nullptr; }
};

TEST(RewardClipVideo, PlayedToTheEndItGrantsTheRewardOnceAndCloses) {
  ClipScene clip(true);
  ASSERT_TRUE(clip.video);
  EXPECT_TRUE(clip.error.empty());
  clip.Show();
  EXPECT_FALSE(clip.video->CanShowAd()) << "one show per video";
  EXPECT_TRUE(clip.ClipOpen());
  clip.t.Frames(10, 0.5f);
  EXPECT_EQ(clip.t.game.scene()->Find("RewardClipCountdown")->Get<Text>()->text,
            "Reward in 5\u00A0s");
  EXPECT_EQ(clip.rewards, 0);
  clip.t.Frames(11, 0.5f);
  EXPECT_EQ(clip.rewards, 1);
  EXPECT_FALSE(clip.ClipOpen());
  clip.t.Frames(30, 0.5f);
  EXPECT_EQ(clip.rewards, 1);
}

TEST(RewardClipVideo, ClosingItEarlyGrantsNothing) {
  ClipScene clip(true);
  clip.Show();
  // Stops at 9.5 s, shortly before the reward. The ten frames after the click run to 14.5 s, past
  // the moment it would have come, so a closed clip that went on counting would be noticed.
  clip.t.Frames(19, 0.5f);
  clip.t.game.scene()->ui().ClickElement(*clip.t.game.scene()->Find("RewardClipCloseButton"));
  clip.t.Frames(10, 0.5f);
  EXPECT_EQ(clip.rewards, 0);
  EXPECT_FALSE(clip.ClipOpen());
}

TEST(RewardClipVideo, WithRewardsOffThereIsNoVideo) {
  // The load is still answered when rewards are off, with a null video and an error text, so a
  // caller is not left waiting.
  ClipScene clip(false);
  EXPECT_FALSE(clip.video);
  EXPECT_FALSE(clip.error.empty());
}

// The order of the members matters. The folder must exist before the database opens its file in
// it, and the game before the consent provider that refers to it; destruction runs the other way
// round, so the folder goes last.
struct ConsentScene {
  TempFolder folder;
  TestGame t;
  std::shared_ptr<ServiceDatabase> db =
      std::make_shared<ServiceDatabase>((folder / "db.sqlite3").string());
  std::shared_ptr<LocalConsent> consent = std::make_shared<LocalConsent>(t.game, db);
  std::vector<std::string> answers;
  ConsentScene() {
    t.Load([](Scene&) {});
  }
  // Each finished request adds one entry, "ok" for an empty error, so the length of the list shows
  // how many requests were answered. The callback points at this fixture, which must outlive it.
  ConsentForm::Done Record() {
    return [this](std::string error) { answers.push_back(error.empty() ? "ok" : error); };
  }
  // A failed assertion here leaves only this helper, not the test that called it. The frame after
  // the click lets the form's answer take effect.
  void Press(const std::string& button) {
    SceneObject* o = t.game.scene()->Find(button);
    ASSERT_NE(o, nullptr) << button;
    t.game.scene()->ui().ClickElement(*o);
    t.Frames(1);
  }
  bool FormOpen() { return t.game.scene()->Find(LocalConsent::kFormName) != nullptr; }
};

TEST(LocalConsentForm, TheFirstAnswerIsAskedOnceKeptInItsOwnTableAndCanBeChanged) {
  ConsentScene s;
  s.consent->RequestInfoUpdate(s.Record());
  s.t.Frames(1);
  EXPECT_FALSE(s.consent->PrivacyOptionsAvailable());
  s.consent->LoadAndShowFormIfRequired(s.Record());
  ASSERT_TRUE(s.FormOpen());
  s.Press("ConsentAllowButton");
  EXPECT_FALSE(s.FormOpen());
  EXPECT_TRUE(s.consent->StatisticsAllowed());
  EXPECT_TRUE(s.consent->PrivacyOptionsAvailable());
  ASSERT_TRUE(s.db->ReadConsent());
  EXPECT_TRUE(s.db->ReadConsent()->statisticsAllowed);
  EXPECT_TRUE(s.t.prefs.All().empty()) << "no consent among the game's keys";

  // The next start knows the answer at once (a run straight into the city asks nothing) and shows
  // no form; the privacy form changes it.
  LocalConsent next(s.t.game, s.db);
  EXPECT_TRUE(next.StatisticsAllowed());
  next.RequestInfoUpdate(s.Record());
  s.t.Frames(1);
  next.LoadAndShowFormIfRequired(s.Record());
  s.t.Frames(1);
  EXPECT_FALSE(s.FormOpen());
  EXPECT_TRUE(next.StatisticsAllowed());
  next.ShowPrivacyOptionsForm(s.Record());
  s.Press("ConsentDenyButton");
  EXPECT_FALSE(next.StatisticsAllowed());
  EXPECT_FALSE(s.db->ReadConsent()->statisticsAllowed);
  // One answer for each request: the update and the form on the first provider, then on the second
  // one the update, the form call that showed nothing, and the privacy form. A request that needs
  // no form must still call back.
  EXPECT_EQ(s.answers, (std::vector<std::string>{"ok", "ok", "ok", "ok", "ok"}));
}

TEST(PlayStatisticsFile, EventsAreWrittenAsJsonLinesOnlyWithConsent) {
  ConsentScene s;
  const auto file = s.folder / PlayStatistics::kFileName;
  // The statistics hold the consent provider and not a copy of its answer, so one object follows
  // the change from no answer to allowed to denied.
  PlayStatistics statistics(file, s.consent, s.t.game.debugLog);
  statistics.LevelStart(4);
  EXPECT_FALSE(std::filesystem::exists(file)) << "no answer yet: nothing is kept";
  s.consent->ShowPrivacyOptionsForm(s.Record());  // no answer to change yet
  s.t.Frames(1);
  s.consent->LoadAndShowFormIfRequired(s.Record());
  s.Press("ConsentAllowButton");
  statistics.LevelStart(4);
  statistics.LevelComplete(4);
  s.consent->ShowPrivacyOptionsForm(s.Record());
  s.Press("ConsentDenyButton");
  statistics.LevelStart(5);
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  // The parser throws on malformed text, so each line has to be a complete JSON value by itself.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Four events were sent, but the first came before an answer and the last after the refusal.
  // Refusing stops new lines and leaves the two already written in the file.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "level_start");
  EXPECT_EQ(lines[1]["name"], "level_complete");
  EXPECT_EQ(lines[1]["values"]["level"], 4);
  EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 19u);
}

TEST(LocalReview, TheDialogRatesOnTheGamesPageAndWithoutAPageNothingIsShown) {
  // Each choice gets a fresh game, so the list of opened links starts empty and a link from the
  // first round cannot count in the second.
  for (bool rate : {true, false}) {
    TestGame t;
    t.Load([](Scene&) {});
    LocalReviewPrompt prompt(t.game, "https://games.example/murkfield");
    std::shared_ptr<ReviewTicket> ticket;
    prompt.RequestReviewFlow(
        [&ticket](std::shared_ptr<ReviewTicket> got, std::string) { ticket = got; });
    t.Frames(1);
    ASSERT_TRUE(ticket);
    bool over = false;
    prompt.LaunchReviewFlow(ticket, [&over] { over = true; });
    Scene& scene = *t.game.scene();
    ASSERT_NE(scene.Find(LocalReviewPrompt::kFormName), nullptr);
    scene.ui().ClickElement(*scene.Find(rate ? "ReviewRateButton" : "ReviewLaterButton"));
    t.Frames(1);
    EXPECT_TRUE(over);
    EXPECT_EQ(scene.Find(LocalReviewPrompt::kFormName), nullptr);
    EXPECT_EQ(t.device.openedLinks,
              rate ? std::vector<std::string>{"https://games.example/murkfield"}
                   : std::vector<std::string>{});
  }
  TestGame t;
  t.Load([](Scene&) {});
  LocalReviewPrompt pageless(t.game, "");
  std::string error;
  // A refusal comes through the same callback as a ticket: a null ticket together with an error
  // text, so there is nothing to launch.
  pageless.RequestReviewFlow([&error](std::shared_ptr<ReviewTicket> got, std::string e) {
    EXPECT_FALSE(got);
    error = e;
  });
  t.Frames(1);
  EXPECT_FALSE(error.empty());
}

// The real menu with the local providers, their tables in a fresh folder.
struct LocalMenu {
  // Declared before the menu so that the folder is there when the services open their files and is
  // removed only after the game has gone. The services are set in the constructor but the scene is
  // not opened, which leaves a test free to store preferences first.
  TempFolder folder;
  MenuGame t;
  LocalMenu() {
    ServiceSettings settings;
    settings.dataFolder = folder.path();
    settings.databaseFile = (folder / "preferences.sqlite3").string();
    t.game.services = MakeLocalServices(t.game, settings);
  }
};

TEST(LocalLeaderboard, AStoreWith600KillsSignsInAndTheScreenListsItsAchievements) {
  LocalMenu local;
  MenuGame& t = local.t;
  t.prefs.SetInt("vir_notFirstTime", 1);
  // 600 lies between the first two steps, 500 and 1000, so the list shows one earned achievement
  // and one under way.
  t.prefs.SetInt("vir_zombieKills", 600);
  t.Open();
  t.Frames(1);  // the silent sign-in answers
  // The consent form opens with the menu and has to be answered first. Refusing statistics does
  // not touch the leaderboard, which still lists the score and the achievements.
  t.Click("ConsentDenyButton");
  t.Click("LeaderboardButton");
  EXPECT_FALSE(t.manager().loginDialogActive) << "the local player is signed in";
  ASSERT_TRUE(t.Shown(LeaderboardScreen::kFormName));
  EXPECT_EQ(t.LabelText("LeaderboardScore1"), "1.  600");
  EXPECT_EQ(t.LabelText("LeaderboardAchievement1"), "Apprentice");
  // Only the start is compared, because the rest of the text depends on when the test runs.
  EXPECT_EQ(t.LabelText("LeaderboardAchievementStatus1").rfind("Earned 20", 0), 0u)
      << t.LabelText("LeaderboardAchievementStatus1");
  EXPECT_EQ(t.LabelText("LeaderboardAchievementStatus2"), "600 / 1000");
  EXPECT_EQ(t.LabelText("LeaderboardAchievementStatus7"), "Win level 32");
  // The screen covers the menu: a press on the menu's buttons lands on it, and a tap on a level
  // marker selects nothing until the screen is closed.
  const Vec2 play =
      t.scene().ui().ScreenRect(*t.scene().Find("PlayButton"), t.device.screenSize).Centre();
  EXPECT_EQ(t.scene().ui().ButtonAt(play, t.device.screenSize)->name(), "LeaderboardScreenShade");
  t.Frames(60);                  // the camera settles on the selected level
  const Vec2 marker{1587, 631};  // an open level's marker beside the selected one
  const int selected = t.prefs.GetInt("vir_currentMission");
  // Press and release go into separate frames, so the game sees a finger go down and then lift.
  // The second frame after the release gives the selection time to be stored.
  auto tap = [&] {
    t.Queue(InputEvent::Kind::TouchDown, marker);
    t.Frames(1);
    t.Queue(InputEvent::Kind::TouchUp, marker);
    t.Frames(2);
  };
  // By itself this tap would also pass if the position missed the marker. The same tap after
  // closing the screen changes the level, which shows that the screen was what held it back.
  tap();
  EXPECT_EQ(t.prefs.GetInt("vir_currentMission"), selected);
  t.Click("LeaderboardCloseButton");
  t.Frames(1);
  EXPECT_FALSE(t.Shown(LeaderboardScreen::kFormName));
  tap();
  EXPECT_NE(t.prefs.GetInt("vir_currentMission"), selected)
      << "the same tap selects once the screen is gone";
}

// The back key once, on the next frame.
void PressBack(MenuGame& t) {
  t.Queue(InputEvent::Kind::KeyDown);
  t.Queue(InputEvent::Kind::KeyUp);
  t.Frames(2);
}

// A key press that got past an open form would raise the menu's quit dialog, so that flag is
// checked after each press. The last press, with nothing open, does raise it, which proves that
// the earlier presses were real and were held back.
TEST(ServiceFormsBackKey, BackEndsTheClipOrTheWheelWithoutReachingTheMenuAndLeavesTheConsentForm) {
  LocalMenu local;
  MenuGame& t = local.t;
  t.Open();
  t.Frames(1);
  ASSERT_TRUE(t.Shown(LocalConsent::kFormName));
  PressBack(t);
  EXPECT_TRUE(t.Shown(LocalConsent::kFormName)) << "the consent form waits for an answer";
  EXPECT_FALSE(t.manager().quitDialogActive);
  t.Click("ConsentAllowButton");
  t.Click("PrizeButton");
  ASSERT_TRUE(t.Shown(RewardClip::kFormName));
  PressBack(t);
  EXPECT_FALSE(t.Shown(RewardClip::kFormName));
  EXPECT_FALSE(t.manager().quitDialogActive);
  // Lets the game run on after the clip was ended, to catch a countdown that continues out of
  // sight and grants the reward late.
  t.Frames(400);
  EXPECT_FALSE(t.Shown("WheelSpinButton")) << "a clip ended with the back key grants nothing";
  // Opened directly, since the clip that normally leads to the wheel has just ended without a
  // reward.
  t.controls().ShowWheelDialog();
  PressBack(t);
  EXPECT_FALSE(t.Shown("PrizeWheelFonasImage"));
  EXPECT_FALSE(t.manager().quitDialogActive);
  PressBack(t);
  EXPECT_TRUE(t.manager().quitDialogActive) << "with nothing open the menu has the key again";
}

TEST(ServiceForms, ThePrivacyFormOpenedFromTheSettingsTakesTapsAndTheBackKey) {
  LocalMenu local;
  MenuGame& t = local.t;
  t.Open();
  t.Frames(1);
  t.Click("ConsentAllowButton");
  t.Frames(1);
  auto tap = [&t](const std::string& name) {
    Vec2 at = t.scene().ui().ScreenRect(*t.scene().Find(name), t.device.screenSize).Centre();
    t.Queue(InputEvent::Kind::TouchDown, at);
    t.Frames(1);
    t.Queue(InputEvent::Kind::TouchUp, at);
    t.Frames(2);
  };
  tap("SettingsButton");
  tap("PrivacyPolicyButton");
  ASSERT_TRUE(t.Shown(LocalConsent::kFormName));
  tap("ConsentDenyButton");
  EXPECT_FALSE(t.Shown(LocalConsent::kFormName)) << "the form's own button did not answer";
  EXPECT_FALSE(t.game.services.consent->StatisticsAllowed());
  EXPECT_TRUE(t.Shown("SettingsDialog")) << "the settings closed under the form";

  t.Frames(15);
  tap("PrivacyPolicyButton");
  ASSERT_TRUE(t.Shown(LocalConsent::kFormName));
  PressBack(t);
  EXPECT_FALSE(t.Shown(LocalConsent::kFormName)) << "the back key did not close the form";
  EXPECT_TRUE(t.Shown("SettingsDialog")) << "the back key reached the settings too";
  EXPECT_FALSE(t.game.services.consent->StatisticsAllowed()) << "the back key changed the answer";
}

// On a phone the forms keep whole: none shrinks to fit the screen or leaves it, every text is at
// least 12 points and every button at least 44 points a side.
void ExpectTheFormFitsThePhone(MenuGame& t, const char* form) {
  SCOPED_TRACE(form);
  const UiSystem& ui = t.scene().ui();
  const Vec2 screen = t.device.screenSize;
  size_t checked = 0;
  for (const auto& shown : ui.ShownElements(screen)) {
    const SceneObject& o = *shown.object;
    const SceneObject* panel = &o;
    while (panel && panel->name() != form) panel = panel->parent();
    if (!panel) continue;
    ++checked;
    EXPECT_TRUE(testing::InsideWindow(shown.rect, screen)) << o.name() << " leaves the screen";
    testing::ExpectFingertipSized(shown, ui.ScaleOf(screen), true,
                                  o.Get<Button>() && !o.Get<Button>()->onClick.empty());
  }
  EXPECT_GT(checked, 3u) << "the form is not shown";
}

// Upright and sideways, 390 points on the shorter side.
TEST(LocalForms, OnAPhoneTheConsentLeaderboardReviewAndClipFormsKeepWhole) {
  for (Vec2 screen : {Vec2{390, 844}, Vec2{844, 390}}) {
    SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
    LocalMenu local;
    MenuGame& t = local.t;
    t.device.phone = true;
    t.device.screenSize = screen;
    t.prefs.SetInt("vir_zombieKills", 600);
    t.Open();
    t.Frames(1);
    ExpectTheFormFitsThePhone(t, "ConsentFormPanel");
    t.Click("ConsentDenyButton");
    t.Click("LeaderboardButton");
    t.Frames(1);
    ExpectTheFormFitsThePhone(t, "LeaderboardScreenPanel");
    t.Click("LeaderboardCloseButton");
    t.Frames(1);
    auto review = std::make_shared<LocalReviewPrompt>(t.game, "https://games.example/murkfield");
    review->LaunchReviewFlow(std::make_shared<ReviewTicket>(), [] {});
    t.Frames(1);
    ExpectTheFormFitsThePhone(t, "ReviewDialogPanel");
    RewardClip::Open(t.scene(), [] {});
    t.Frames(1);
    ExpectTheFormFitsThePhone(t, "RewardClipPanel");
  }
}

}  // namespace
}  // namespace mf
