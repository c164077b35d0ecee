// Sign-in and achievements: which achievements the stored progress reports after a sign-in, what a
// failed sign-in does, and the reports that wait for a signed-in player.

#include <gtest/gtest.h>

#include <memory>

#include "platform/TestGame.h"
#include "services/Leaderboard.h"
#include "services/ServiceFakes.h"
#include "services/ServiceIds.h"

namespace mf {
namespace {

using testing::FakeGameServices;
using testing::TestGame;

// Checks which calls a leaderboard component makes on a game-services client that only records
// them. SignedInMenu puts the scripted client and the stored progress in place first, then loads a
// scene whose one object carries the component, and runs a frame, so the silent sign-in is already
// decided when the constructor returns. The tests compare the client's call list, where order
// counts, and read the log after a failure. The fake answers a sign-in inside the call itself, so
// no test has to wait for it.
struct SignedInMenu {
  TestGame t;
  std::shared_ptr<FakeGameServices> client = std::make_shared<FakeGameServices>();
  Leaderboard* board = nullptr;
  // Stores `kills` and the Savior level's win, then starts the scene (the silent sign-in).
  SignedInMenu(int kills, int saviorWon, bool signInWorks = true) {
    t.game.services.gameServices = client;
    client->signInSucceeds = signInWorks;
    t.prefs.SetInt("vir_zombieKills", kills);
    t.prefs.SetInt("vir_missionCompleted31", saviorWon);
    t.Load([this](Scene& s) {
      SceneObject& internal = s.Create("Internal");
      internal.SetTag("Internal");
      board = &internal.Add<Leaderboard>();
    });
    t.Frames(1);
  }
};

TEST(LeaderboardAchievements, TheKillChainAndSaviorAreReportedAfterTheSilentSignIn) {
  using Ids = ServiceIds;
  const std::vector<std::string> six = {Ids::achievement_apprentice, Ids::achievement_advanced,
                                        Ids::achievement_expert,     Ids::achievement_master,
                                        Ids::achievement_guru,       Ids::achievement_king};
  // Builds the first n entries of the chain, which works as the expected result because the list
  // runs from the lowest kill count to the highest. n must not exceed six.
  auto firstOf = [&six](size_t n) {
    return std::vector<std::string>(six.begin(), six.begin() + n);
  };
  std::vector<std::string> sixAndSavior = six;
  sixAndSavior.push_back(Ids::achievement_savior);
  // 499 and 500 sit on either side of the first step. A high count reports each lower step too:
  // 12000 kills give five reports, 20000 all six. The Savior report comes after the kill chain, so
  // sixAndSavior has it last.
  struct Case {
    int kills;
    int saviorWon;
    std::vector<std::string> reported;
  } cases[] = {
      {499, 0, {}},
      {500, 0, firstOf(1)},
      {1999, 0, firstOf(2)},
      {12000, 0, firstOf(5)},
      {20000, 0, six},
      {0, 1, {Ids::achievement_savior}},
      {25000, 1, sixAndSavior},
      {900, 2, firstOf(1)},  // only 1 marks the level as won
  };
  for (const Case& c : cases) {
    SignedInMenu menu(c.kills, c.saviorWon);
    EXPECT_EQ(menu.client->calls.front(), "silent sign-in");
    EXPECT_EQ(menu.client->Achievements(), c.reported)
        << c.kills << " kills, savior " << c.saviorWon;
  }
}

TEST(LeaderboardSignIn, AFailedSignInIsLoggedAndReportsNothing) {
  SignedInMenu menu(20000, 1, false);
  EXPECT_FALSE(menu.board->IsAuthenticated());
  EXPECT_EQ(menu.client->calls, std::vector<std::string>{"silent sign-in"});
  ASSERT_FALSE(menu.t.game.debugLog.lines().empty());
  EXPECT_EQ(menu.t.game.debugLog.lines().back(), "Failed to autentincate");
  // Both reports are dropped before they reach the client, so its list keeps the one sign-in call.
  // Showing the board has no such check and goes through.
  menu.board->OnAddScoreToLeaderBoard(20000);
  menu.board->OnAchievementCompleted(ServiceIds::achievement_king);
  EXPECT_EQ(menu.client->calls.size(), 1u) << "reports wait for a signed-in player";
  menu.board->OnShowLeaderBoard();
  EXPECT_EQ(menu.client->calls.back(), "show " + menu.board->leaderboardId)
      << "the client decides on the screen";
}

TEST(LeaderboardSignIn, TheInteractiveSignInStandsByUntilItsAnswerAndThenReports) {
  SignedInMenu menu(600, 0, false);
  // The silent sign-in has already failed in the constructor. Only now is the client told to
  // succeed, and its list emptied, so that the comparison below starts at the interactive call.
  menu.client->signInSucceeds = true;
  menu.client->calls.clear();
  menu.board->DoAuthenticate();
  // The fake answers within DoAuthenticate, so the standby flag is down again by now; the message
  // is what remains to show that the wait began.
  EXPECT_EQ(menu.board->mStandbyMessage, "Authenticating...");
  EXPECT_FALSE(menu.board->mStandby) << "the answer has come";
  EXPECT_EQ(menu.client->calls,
            (std::vector<std::string>{
                "sign-in", std::string("achievement ") + ServiceIds::achievement_apprentice}));
  menu.board->OnAddScoreToLeaderBoard(600);
  EXPECT_EQ(menu.client->calls.back(), "score " + menu.board->leaderboardId + " 600");
}

}  // namespace
}  // namespace mf
