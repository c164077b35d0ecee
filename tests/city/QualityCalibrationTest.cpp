// The graphics calibration of the first city start, measured on a simulated device whose frame
// rate depends on the quality level it is set to.
#include <array>
#include <functional>

#include "CityFixture.h"
#include "campaign/LevelParameters.h"
#include "platform/Camera.h"
#include "platform/UiElements.h"

namespace mf::testing {
namespace {

struct Calibration : CityGame {
  // Frames per second the device reaches at quality level 0 .. 5.
  std::function<float(int)> fpsAtLevel;
  std::vector<int> levelsTried;

  // The first city start after Play, which wrote the calibration's difficulty for the selected
  // campaign level index `mission`.
  CityManager& StartFirstRun(int mission = 13, int soundEnabled = 1) {
    prefs.SetInt(PrefKeys::kRefreshRateMax, 60);
    prefs.SetInt(PrefKeys::kCurrentMission, mission);
    prefs.SetInt(PrefKeys::kSoundEnabled, soundEnabled);
    return Open({.squaresSize = kCampaignSquares[mission], .qualityTested = false});
  }
  // Runs frames at the device's rate until the calibration has stored its result.
  void RunUntilCalibrated(int maxFrames = 5000) {
    for (int i = 0; i < maxFrames && prefs.GetInt(PrefKeys::kQualityTested) == 0; ++i) {
      if (levelsTried.empty() || levelsTried.back() != device.qualityLevel)
        levelsTried.push_back(device.qualityLevel);
      game.Frame(1.0f / fpsAtLevel(device.qualityLevel));
    }
    ASSERT_EQ(prefs.GetInt(PrefKeys::kQualityTested), 1) << "the calibration never ended";
  }
};

struct CalibrationCase {
  const char* what;
  std::array<float, 6> fps;  // frames per second the device reaches at levels 0 .. 5
  int level;
  std::vector<int> tried;
};

class QualityCalibration : public ::testing::TestWithParam<CalibrationCase> {};

TEST_P(QualityCalibration, StoresTheBestLevelThatWasFastEnough) {
  const CalibrationCase c = GetParam();
  Calibration run;
  run.fpsAtLevel = [&](int level) { return c.fps[level]; };
  CityManager& city = run.StartFirstRun();
  // The calibration run: a 10 x 10 city pouring out zombies, behind the loading screen, muted.
  EXPECT_EQ(city.squaresSize, 10);
  EXPECT_FLOAT_EQ(city.sendEnemyTimeDelayMax, 0);
  EXPECT_FALSE(city.qsChecked);
  EXPECT_TRUE(run.scene().Find("LoadingUzsklanda")->Get<Image>()->enabled);
  EXPECT_FALSE(run.scene().Find("CanvasControls")->Get<Canvas>()->enabled);
  run.Frames(2);
  EXPECT_FLOAT_EQ(run.device.audioVolume, 0);

  run.RunUntilCalibrated();
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kQsLevel), c.level) << c.what;
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kQsLevelMax), c.level) << c.what;
  EXPECT_EQ(run.levelsTried, c.tried) << c.what;
  EXPECT_GE(run.prefs.flushes, 1);

  // The city reloads and starts the real level (level index 13: 7 x 7) at the stored quality.
  run.Frames(1);
  CityManager& real = run.city();
  EXPECT_TRUE(real.qsChecked);
  EXPECT_EQ(real.squaresSize, 7);
  EXPECT_EQ(run.device.qualityLevel, c.level);
  EXPECT_FLOAT_EQ(run.device.audioVolume, 1);
  EXPECT_FALSE(run.scene().Find("LoadingUzsklanda")->Get<Image>()->enabled);
  EXPECT_TRUE(run.scene().Find("CanvasControls")->Get<Canvas>()->enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, QualityCalibration,
    ::testing::Values(
        // Samples of 30 average to 29 (1470 div 50): every measured level passes.
        CalibrationCase{
            "30 everywhere", {30.5f, 30.5f, 30.5f, 30.5f, 30.5f, 30.5f}, 4, {0, 2, 3, 4}},
        // 26 averages to 25, just enough.
        CalibrationCase{
            "26 everywhere", {26.5f, 26.5f, 26.5f, 26.5f, 26.5f, 26.5f}, 4, {0, 2, 3, 4}},
        // Level 1 is judged by the samples taken at level 0 and never runs itself; level 2 fails.
        CalibrationCase{"40 then 20", {40.5f, 5, 20.5f, 20.5f, 20.5f, 20.5f}, 1, {0, 2}},
        CalibrationCase{
            "too slow at the fastest", {20.5f, 20.5f, 20.5f, 20.5f, 20.5f, 20.5f}, 0, {0}},
        // 25 averages to 24: level 3 fails after level 2 passed.
        CalibrationCase{"fast only at the cheap levels",
                        {40.5f, 40.5f, 40.5f, 25.5f, 25.5f, 25.5f},
                        2,
                        {0, 2, 3}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Play writes the calibration's own difficulty while the quality is untested; the level that
// follows the calibration plays with its campaign parameters, and as loud as the player left it.
TEST(CalibrationReload, TheRealLevelHasItsCampaignParametersAndTheStoredSound) {
  struct Case {
    int mission, soundEnabled;
  };
  for (Case c : {Case{2, 1}, Case{99, 0}, Case{13, 0}}) {
    SCOPED_TRACE("level index " + std::to_string(c.mission));
    Calibration run;
    run.fpsAtLevel = [](int) { return 30.5f; };
    run.StartFirstRun(c.mission, c.soundEnabled);
    run.RunUntilCalibrated();
    run.Frames(1);
    CityManager& real = run.city();
    Random draws(1);
    LevelParameters own = ComputeLevelParameters(run.prefs, draws, c.mission);
    ASSERT_TRUE(real.qsChecked);
    EXPECT_EQ(real.difficulty, own.difficulty);
    EXPECT_NE(real.difficulty, 3) << "the calibration's difficulty";
    EXPECT_EQ(real.squaresSize, own.squaresSize);
    EXPECT_FLOAT_EQ(real.sendEnemyTimeDelayMin, own.sendEnemyTimeDelayMin);
    EXPECT_FLOAT_EQ(real.newSurvivalUnitTime, own.newSurvivalUnitTime);
    EXPECT_FLOAT_EQ(run.device.audioVolume, float(c.soundEnabled));
  }
}

// The pause and speed keys wait for the level: behind the loading screen the calibration runs on.
TEST(CalibrationReload, ThePauseKeyDoesNotStopTheCalibration) {
  Calibration run;
  run.fpsAtLevel = [](int) { return 30.5f; };
  run.StartFirstRun();
  run.Frames(5);
  for (Key key : {Key::Space, Key::Digit3}) {
    run.game.input.Queue({InputEvent::Kind::KeyDown, 0, {}, 0, key});
    run.game.input.Queue({InputEvent::Kind::KeyUp, 0, {}, 0, key});
    run.Frames(2);
  }
  EXPECT_EQ(run.game.gameSteps, 1) << "a key paused or sped up the calibration";
  run.RunUntilCalibrated();
}

// A later start straight into the city (or after the menu) plays as loud as the stored setting
// and volume.
TEST(CitySound, TheStoredSettingAndVolumeHoldFromTheCitysFirstFrame) {
  struct Case {
    int soundEnabled, volume;
    float heard;
  };
  for (Case c : {Case{0, 100, 0}, Case{1, 100, 1}, Case{1, 35, 0.35f}, Case{0, 35, 0}}) {
    CityGame run;
    run.device.audioVolume = 1 - c.heard;  // whatever the scene before left
    run.prefs.SetInt(PrefKeys::kSoundEnabled, c.soundEnabled);
    run.prefs.SetInt(PrefKeys::kSoundVolume.key, c.volume);
    run.Open();
    EXPECT_FLOAT_EQ(run.device.audioVolume, c.heard) << c.soundEnabled << " at " << c.volume;
  }
}

// The frame rate is measured while the camera moves, the worst case of play; the loading screen's
// bar shows how far the measuring has come. The real level starts at the home view, still.
TEST(QualityCalibrationRun, OrbitsTheCameraAndFillsTheLoadingBarUntilTheRealLevel) {
  Calibration run;
  run.fpsAtLevel = [](int) { return 30.5f; };
  run.StartFirstRun();
  auto cameraAt = [&] { return run.scene().FindWithTag("MainCamera")->position(); };
  auto bar = [&] { return run.scene().Find("LoadingBar")->Get<Image>(); };
  EXPECT_TRUE(bar()->enabled);
  run.game.Frame(1.0f / 30.5f);
  float lastFill = bar()->fillAmount, firstFill = lastFill;
  Vec3 lastAt = cameraAt();
  int still = 0, frames = 0;
  while (frames < 5000) {
    run.game.Frame(1.0f / 30.5f);
    if (run.prefs.GetInt(PrefKeys::kQualityTested) != 0) break;  // the level reloads now
    ++frames;
    EXPECT_GE(bar()->fillAmount, lastFill) << "frame " << frames;
    lastFill = bar()->fillAmount;
    if (cameraAt() == lastAt) ++still;
    lastAt = cameraAt();
  }
  EXPECT_LT(firstFill, 0.05f);
  EXPECT_GT(lastFill, 0.9f);
  EXPECT_LE(lastFill, 1.0f);
  EXPECT_EQ(still, 0) << "frames the camera stood still during the calibration";

  run.Frames(1);  // the reload: the real level
  EXPECT_FALSE(bar()->enabled);
  Vec3 home = cameraAt();
  run.Frames(5);
  EXPECT_EQ(cameraAt(), home);
}

TEST(QualityLevels, SetTheTargetFrameRateByTheDisplaysRefreshRate) {
  struct Case {
    int refreshRateMax, level, targetFps;
  };
  using Apply = void (CityManager::*)();
  const std::array<Apply, 6> apply{&CityManager::SetQsFastest,   &CityManager::SetQsFast,
                                   &CityManager::SetQsSimple,    &CityManager::SetQsGood,
                                   &CityManager::SetQsBeautiful, &CityManager::SetQsFantastic};
  const std::vector<Case> cases{{60, 4, 60}, {60, 5, 60}, {30, 4, 30}, {60, 3, 30},
                                {40, 5, 60}, {39, 5, 30}, {60, 0, 30}};
  for (const Case& c : cases) {
    BareCity run;
    run.prefs.SetInt(PrefKeys::kRefreshRateMax, c.refreshRateMax);
    CityManager& city = run.city();
    (city.*apply[c.level])();
    EXPECT_EQ(run.device.targetFrameRate, c.targetFps) << c.refreshRateMax << " " << c.level;
    EXPECT_EQ(run.device.qualityLevel, c.level);
    EXPECT_EQ(run.prefs.GetInt(PrefKeys::kQsLevel), c.level);
  }
}

TEST(QualityLevels, LaterStartsApplyTheStoredLevelAndBloomOnlyAtTheTop) {
  for (int level : {5, 2}) {
    CityGame run;
    run.prefs.SetInt(PrefKeys::kRefreshRateMax, 60);
    LevelSetup setup;
    setup.WriteTo(run.prefs);
    run.prefs.SetInt(PrefKeys::kQsLevel, level);
    run.game.LoadSceneNow(kCityScene);
    run.game.Frame(kCityDt);
    EXPECT_EQ(run.device.qualityLevel, level);
    EXPECT_EQ(run.scene().FindWithTag("MainCamera")->Get<Camera>()->bloom, level == 5);
  }
}

TEST(QualityLevels, AveragesAllSlotsIncludingTheUnwrittenFirst) {
  BareCity run;
  CityManager& city = run.city();
  city.fpsArray.assign(50, 30);
  city.fpsArray[0] = 0;
  EXPECT_EQ(city.CalculateFps(), 29);
  city.fpsArray.assign(50, 26);
  city.fpsArray[0] = 0;
  EXPECT_EQ(city.CalculateFps(), 25);
}

}  // namespace
}  // namespace mf::testing
