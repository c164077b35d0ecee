// The running level kept by a run and resumed by the next: the level resumes where its last save
// left it (after a hide, which saves, the resumed city plays on unpaused); a save follows every 10
// seconds of game time and every write to the store; the level's end and the menu after a level
// end the saved level, while a menu start offers it; the calibration is never kept.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <sstream>

#include "app/Application.h"
#include "app/CityDump.h"
#include "app/PreferencesSetup.h"
#include "app/SavedLevel.h"
#include "city/CityManager.h"
#include "platform/SqlitePreferences.h"
#include "platform/SqliteSavedLevel.h"
#include "store/TempFolder.h"

namespace mf {
namespace {

constexpr float kDt = 1.0f / 30;

class Resume : public ::testing::Test {
 protected:
  void SetUp() override { Calibrated(folder); }

  static void Calibrated(const TempFolder& folder, int qualityTested = 1) {
    auto opened = SqlitePreferences::Open((folder.path() / kPreferencesFileName).string());
    ASSERT_TRUE(opened.store);
    opened.store->SetInt("vir_QualityTested", qualityTested);
    opened.store->SetInt("vir_tutorialCompleted", 1);
  }

  std::unique_ptr<Application> Start(const TempFolder& where, const std::string& scene = "city",
                                     bool keep = true) {
    Options options;
    options.headless = true;
    options.saveLevel = keep;
    options.dataDir = where.path().string();
    options.assetsDir = MURKFIELD_DATA_DIR;
    options.scene = scene;
    if (scene == "city") options.level = 7;
    options.seed = 5;
    auto app = std::make_unique<Application>(options);
    EXPECT_EQ(app->Prepare(), 0);
    return app;
  }

  static void Run(Application& app, int frames) {
    for (int i = 0; i < frames; ++i) app.StepFrame(kDt);
  }

  static std::string Dump(Application& app) {
    std::ostringstream out;
    DumpCity(*app.game().scene(), out);
    return out.str();
  }

  static CityManager& City(Application& app) {
    return *app.game().scene()->FindWithTag("Internal")->Get<CityManager>();
  }

  std::optional<SavedLevel> Saved() {
    auto opened = SqlitePreferences::Open((folder.path() / kPreferencesFileName).string());
    SqliteSavedLevel store(*opened.store);
    auto text = store.Load();
    if (!text) return std::nullopt;
    auto read = SavedLevel::Read(*text);
    EXPECT_TRUE(std::holds_alternative<SavedLevel>(read)) << std::get<std::string>(read);
    return std::get<SavedLevel>(read);
  }

  TempFolder folder;
};

TEST_F(Resume, AHiddenLevelResumesWhereItWasHiddenAndPlaysOnUnpaused) {
  TempFolder straight;
  Calibrated(straight);
  auto whole = Start(straight, "city", false);
  Run(*whole, 800);
  {
    auto first = Start(folder);
    Run(*first, 500);
    first->SetHidden(true);
    EXPECT_TRUE(City(*first).pauseGame);
    // The app is ended in the background: no Finish(), no further save.
  }
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->savedFrame, 500);
  EXPECT_EQ(saved->levelIndex, 6);
  auto second = Start(folder);
  EXPECT_EQ(second->game().interfaceClock.frameCount, 500);
  EXPECT_FALSE(City(*second).pauseGame);
  Run(*second, 300);
  EXPECT_EQ(Dump(*second), Dump(*whole));
}

TEST_F(Resume, SavesEveryTenSecondsOfGameTimeAndAfterAStoreWrite) {
  auto app = Start(folder);
  ASSERT_TRUE(Saved());
  EXPECT_EQ(Saved()->savedFrame, 0);  // the start is written at once
  Run(*app, 5);  // the city's start writes to the store, which is followed by a save
  long base = Saved()->savedFrame;
  EXPECT_GT(base, 0);
  Run(*app, 290);
  EXPECT_EQ(Saved()->savedFrame, base);
  Run(*app, 15);
  long tenSeconds = Saved()->savedFrame;
  EXPECT_GE(tenSeconds, base + 299);
  EXPECT_LE(tenSeconds, base + 301);
  long now = app->game().interfaceClock.frameCount;
  Run(*app, 20);
  EXPECT_EQ(Saved()->savedFrame, tenSeconds);
  app->game().prefs.SetInt("vir_gameSpeed", 1);  // as a purchase or a setting would
  Run(*app, 1);
  EXPECT_EQ(Saved()->savedFrame, now + 21);
}

TEST_F(Resume, TheLevelsEndEndsTheSavedLevel) {
  auto app = Start(folder);
  Run(*app, 40);
  ASSERT_TRUE(Saved());
  City(*app).outcome = LevelOutcome::Won;
  Run(*app, 1);
  EXPECT_FALSE(Saved());
  app->Finish();  // nor does quitting afterwards keep it
  EXPECT_FALSE(Saved());
}

TEST_F(Resume, AMenuStartOffersTheLevelAndTheMenuAfterALevelEndsIt) {
  {
    auto app = Start(folder);
    Run(*app, 40);
    app->Finish();
  }
  auto menu = Start(folder, "menu");
  ASSERT_TRUE(menu->game().resumableLevel);
  EXPECT_EQ(*menu->game().resumableLevel, 6);
  Run(*menu, 5);
  ASSERT_TRUE(Saved()) << "the menu's start ended the saved level";
  // RESUME: the level comes back as it was saved, then leaving it for the menu ends it.
  menu->game().resumeLevel();
  Run(*menu, 1);
  EXPECT_EQ(menu->game().scene()->index(), 1);
  EXPECT_EQ(menu->game().interfaceClock.frameCount, 40);  // where the first run stopped
  menu->game().LoadScene(0);
  Run(*menu, 1);
  EXPECT_FALSE(Saved());
}

TEST_F(Resume, TheCalibrationIsNotKept) {
  TempFolder first;
  Calibrated(first, 0);
  auto app = Start(first);
  Run(*app, 30);
  auto opened = SqlitePreferences::Open((first.path() / kPreferencesFileName).string());
  EXPECT_FALSE(SqliteSavedLevel(*opened.store).Load());
}

TEST_F(Resume, ALevelPlayedByAnotherVersionStartsAnew) {
  {
    auto app = Start(folder);
    Run(*app, 100);
    app->Finish();
  }
  {
    auto opened = SqlitePreferences::Open((folder.path() / kPreferencesFileName).string());
    sqlite3_exec(opened.store->connection(),
                 "UPDATE saved_level SET data = replace(data, 'game =', 'game =0.0.1-') "
                 "WHERE part = (SELECT min(part) FROM saved_level)",
                 nullptr, nullptr, nullptr);
  }
  auto app = Start(folder);
  EXPECT_EQ(app->game().interfaceClock.frameCount, 0);  // the level starts anew
  auto opened = SqlitePreferences::Open((folder.path() / kPreferencesFileName).string());
  int aside = 0;
  sqlite3_exec(
      opened.store->connection(), "SELECT count(*) FROM saved_level_aside",
      [](void* out, int, char** values, char**) {
        *static_cast<int*>(out) = std::atoi(values[0]);
        return 0;
      },
      &aside, nullptr);
  EXPECT_GT(aside, 0);
}

TEST_F(Resume, FreshStartsTheLevelAnew) {
  {
    auto app = Start(folder);
    Run(*app, 100);
    app->Finish();
  }
  Options options;
  options.headless = true;
  options.saveLevel = true;
  options.fresh = true;
  options.dataDir = folder.path().string();
  options.assetsDir = MURKFIELD_DATA_DIR;
  options.scene = "city";
  options.level = 7;
  options.seed = 5;
  Application app(options);
  ASSERT_EQ(app.Prepare(), 0);
  EXPECT_EQ(app.game().interfaceClock.frameCount, 0);
  EXPECT_EQ(Saved()->savedFrame, 0);
}

}  // namespace
}  // namespace mf
