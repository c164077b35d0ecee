/*
 * Checks that hiding the window pauses a running city and showing it lifts that pause, but not one
 * made before the hiding. The fixture first writes a store file, then prepares a headless
 * Application on the same folder and steps it before looking up the city; the tests call SetHidden
 * and read pauseGame.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/PreferencesSetup.h"
#include "city/CityManager.h"
#include "platform/SqlitePreferences.h"
#include "store/TempFolder.h"

namespace mf {
namespace {

// A headless run of campaign level 1 on a store that is past the graphics calibration and the
// tutorial.
class HiddenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // The inner block ends this store's life before the Application starts on the same folder.
      auto opened = SqlitePreferences::Open((folder / kPreferencesFileName).string());
      ASSERT_TRUE(opened.store);
      opened.store->SetInt("vir_QualityTested", 1);
      opened.store->SetInt("vir_tutorialCompleted", 1);
    }
    Options options;
    options.headless = true;
    options.dataDir = folder.path().string();
    options.assetsDir = MURKFIELD_DATA_DIR;
    options.scene = "city";
    options.level = 1;
    options.seed = 5;
    app = std::make_unique<Application>(options);
    ASSERT_EQ(app->Prepare(), 0);
    for (int frame = 0; frame < 30; ++frame) app->StepFrame(1.0f / 30);
    city = app->game().scene()->FindWithTag("Internal")->Get<CityManager>();
    ASSERT_NE(city, nullptr);
    // A city already paused here would let the first test's pause check pass without SetHidden
    // doing anything.
    ASSERT_FALSE(city->pauseGame);
  }

  // Declared before app and so destroyed after it: the folder is still there while the application
  // shuts down.
  TempFolder folder;
  std::unique_ptr<Application> app;
  CityManager* city = nullptr;
};

TEST_F(HiddenWindow, PausesTheCityWhileHiddenAndGoesOnWhenShown) {
  app->SetHidden(true);
  EXPECT_TRUE(city->pauseGame);
  app->SetHidden(true);  // a second notice changes nothing
  app->SetHidden(false);
  EXPECT_FALSE(city->pauseGame);
}

TEST_F(HiddenWindow, LeavesAPauseItDidNotMake) {
  city->PauseGame();  // a dialog is open
  app->SetHidden(true);
  app->SetHidden(false);
  EXPECT_TRUE(city->pauseGame);
}

// Leaves options.scene unset, unlike the fixture; a frame must run on each side of the hiding and
// the exit code stay 0.
TEST(HiddenMenu, HidingTheMenuChangesNothing) {
  TempFolder folder;
  Options options;
  options.headless = true;
  options.dataDir = folder.path().string();
  options.assetsDir = MURKFIELD_DATA_DIR;
  Application app(options);
  ASSERT_EQ(app.Prepare(), 0);
  app.StepFrame(1.0f / 30);
  app.SetHidden(true);
  app.SetHidden(false);
  app.StepFrame(1.0f / 30);
  EXPECT_EQ(app.exitCode(), 0);
}

}  // namespace
}  // namespace mf
