// The levels' results: the stars a win earns, and their own table beside the game's preferences,
// where the best result of each level is kept and a reset of the progress erases them.

#include <gtest/gtest.h>

#include <memory>

#include "city/LevelRating.h"
#include "platform/DebugLog.h"
#include "platform/SqlitePreferences.h"
#include "services/LocalLevelResults.h"
#include "services/ServiceDatabase.h"
#include "store/TempFolder.h"

namespace mf {
namespace {

TEST(LevelRating, TheShareOfTheStartingPopulationStillHealthyGivesTheStars) {
  struct Case {
    int atWin, atStart, stars;
  } cases[] = {
      {900, 1000, 3}, {1200, 1000, 3},  // nine in ten kept, or more than at the start
      {899, 1000, 2}, {700, 1000, 2},   // seven in ten
      {699, 1000, 1}, {1, 1000, 1},     // any win
      {0, 0, 3},                        // nobody to lose
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelRating::Stars(c.atWin, c.atStart), c.stars) << c.atWin << " of " << c.atStart;
}

TEST(LevelResultsTable, TheBestResultOfEachLevelIsKeptApartFromTheGamesKeysAndErasedWithThem) {
  TempFolder folder;
  const std::string file = (folder / "preferences.sqlite3").string();
  {
    auto prefs = SqlitePreferences::Open(file);
    ASSERT_TRUE(prefs.store);
    prefs.store->SetInt("vir_missionMax", 30);
  }
  DebugLog log;
  {
    LocalLevelResults results(std::make_shared<ServiceDatabase>(file), log);
    EXPECT_EQ(results.Stars(4), 0) << "a level never won has no result";
    EXPECT_TRUE(results.KeepBest(4, 2));
    EXPECT_TRUE(results.KeepBest(4, 1));
    EXPECT_EQ(results.Stars(4), 2) << "a worse result does not replace the best";
    EXPECT_TRUE(results.KeepBest(4, 3));
    EXPECT_EQ(results.Stars(4), 3);
    EXPECT_TRUE(results.KeepBest(99, 1));
    for (auto [level, stars] : {std::pair{-1, 2}, {100, 2}, {5, 0}, {5, 4}})
      EXPECT_FALSE(results.KeepBest(level, stars)) << level << " " << stars;
    EXPECT_EQ(results.Total(), 4);
  }
  auto reopened = SqlitePreferences::Open(file);
  ASSERT_EQ(reopened.status, SqlitePreferences::OpenStatus::Opened) << reopened.reason;
  EXPECT_EQ(reopened.store->All().size(), 1u) << "no result among the game's keys";
  auto database = std::make_shared<ServiceDatabase>(file);
  LocalLevelResults again(database, log);
  EXPECT_EQ(again.Stars(4), 3) << "kept on disk";
  EXPECT_TRUE(database->EraseAll());
  EXPECT_EQ(again.Total(), 0);
}

TEST(LevelResultsTable, AnUnusableDatabaseKeepsNothingAndSaysSo) {
  TempFolder folder;
  DebugLog log;
  LocalLevelResults results(
      std::make_shared<ServiceDatabase>((folder / "missing" / "db.sqlite3").string()), log);
  EXPECT_FALSE(results.KeepBest(3, 2));
  EXPECT_EQ(results.Stars(3), 0);
  EXPECT_EQ(results.Total(), 0);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().find("level 4"), std::string::npos) << log.lines().back();
}

}  // namespace
}  // namespace mf
