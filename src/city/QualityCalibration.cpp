// The graphics calibration of the first city start: behind the loading screen, on a 10 x 10 city
// pouring zombies out of every building, the quality levels are tried from the fastest up, the
// frame rate is measured at each for at least five seconds, and the best level that was fast enough
// is stored before the city reloads for the real level.
#include <algorithm>
#include <array>
#include <iterator>

#include "campaign/LevelParameters.h"
#include "city/CityCamera.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

constexpr int kCitySceneIndex = 1;
constexpr int kFantasticLevel = 5;
constexpr int kRefreshRateFor60 = 40;

// One measured phase: its done flag, the level it applies and where its result goes (the fastest
// level keeps none: its samples serve to judge the next level).
struct CalibrationPhase {
  bool CityManager::*done;
  void (CityManager::*apply)();
  int CityManager::*result;
};

constexpr std::array<CalibrationPhase, 5> kPhases{{
    {&CityManager::qsFastestChecked, &CityManager::SetQsFastest, nullptr},
    {&CityManager::qsFastChecked, &CityManager::SetQsFast, &CityManager::fastFps},
    {&CityManager::qsSimpleChecked, &CityManager::SetQsSimple, &CityManager::simpleFps},
    {&CityManager::qsGoodChecked, &CityManager::SetQsGood, &CityManager::goodFps},
    {&CityManager::qsBeautifulChecked, &CityManager::SetQsBeautiful, &CityManager::beautifulFps},
}};

// The phases that take samples of their own: the fast level is judged by the fastest one's.
constexpr bool CityManager::*kMeasuredPhases[] = {
    &CityManager::qsFastestChecked, &CityManager::qsSimpleChecked, &CityManager::qsGoodChecked,
    &CityManager::qsBeautifulChecked};

}  // namespace

bool CityManager::MeasurementFull() const {
  return calculationActive && fpsCountsActual == fpsCounts - 1;
}

void CityManager::StartMeasurement() {
  fpsCountsActual = 0;
  calculationActive = true;
}

void CityManager::CalibrationStep() {
  if (qsChecked || game().prefs.GetInt(PrefKeys::kQualityTested) != 0) return;
  game().device.audioVolume = 0;
  for (size_t index = 0; index < kPhases.size(); ++index) {
    const CalibrationPhase& phase = kPhases[index];
    if (this->*phase.done) continue;
    if (!calculationActive) {
      (this->*phase.apply)();
      StartMeasurement();
      return;
    }
    if (!MeasurementFull()) return;
    int fps = CalculateFps();
    if (phase.result) this->*phase.result = fps;
    bool last = index + 1 == kPhases.size();
    if (last || fps < optimalFps) {
      // Too slow (or nothing left to try): the later levels are not measured.
      for (size_t later = index + 1; later < kPhases.size(); ++later)
        this->*kPhases[later].done = true;
      qsFantasticChecked = true;
      SetQuality();
    }
    this->*phase.done = true;
    // The fastest level's full measurement stays running, so the next level is judged by it.
    if (index > 0) {
      fpsCountsActual = 0;
      calculationActive = false;
    }
  }
}

void CityManager::SampleFrameRate() {
  float dt = game().clock.deltaTime;
  if (m_timeCounter < m_refreshTime) {
    m_timeCounter += dt;
    m_frameCounter += 1;
    return;
  }
  m_lastFramerate = float(m_frameCounter) / m_timeCounter;
  if (m_lastFramerate <= 1) {
    // Too slow to count: the window keeps growing until it holds more than one frame a second.
    m_timeCounter += dt;
    m_frameCounter += 1;
    return;
  }
  fpsCountsActual += 1;
  if (fpsCountsActual < fpsCounts) {
    fpsArray[fpsCountsActual] = int(m_lastFramerate);
  } else {
    fpsCountsActual = 0;
    calculationActive = false;
  }
  m_frameCounter = 0;
  m_timeCounter = 0;
}

float CityManager::CalibrationProgress() const {
  float done = 0;
  for (bool CityManager::*phase : kMeasuredPhases) done += (this->*phase) ? 1.0f : 0.0f;
  if (calculationActive && fpsCounts > 1) done += float(fpsCountsActual) / float(fpsCounts - 1);
  return std::min(1.0f, done / float(std::size(kMeasuredPhases)));
}

// The frame rates are measured while the camera moves, the worst case of play: the level chosen
// must hold while the player orbits, not only while the view stands still.
void CityManager::ShowCalibrationProgress() {
  if (qsChecked || game().prefs.GetInt(PrefKeys::kQualityTested) != 0) return;
  if (SceneObject* camera = scene().FindWithTag("MainCamera"))
    if (auto* input = camera->Get<CityCamera>()) input->OrbitLeft();
  if (SceneObject* bar = scene().Find("LoadingBar"))
    if (auto* image = bar->Get<Image>()) image->fillAmount = CalibrationProgress();
}

int CityManager::CalculateFps() const {
  long long sum = 0;
  for (int sample : fpsArray) sum += sample;
  return fpsCounts > 0 ? int(sum / fpsCounts) : 0;
}

void CityManager::SetQuality() {
  fpsCountsActual = 0;
  calculationActive = false;
  qsChecked = true;
  PreferencesStore& prefs = game().prefs;
  {
    PreferencesGroup calibrated(prefs);
    SetQsAfterCalculation();
    prefs.SetInt(PrefKeys::kQualityTested, 1);
    // Play gave the calibration its own difficulty; the real level gets its campaign parameters.
    LevelParameters level =
        ComputeLevelParameters(prefs, game().random, prefs.GetInt(PrefKeys::kCurrentMission));
    if (level.squaresSize > 0) WriteLevelParameters(prefs, level);
  }
  prefs.Flush();
  game().LoadScene(kCitySceneIndex);  // the real level starts at the chosen quality and sound
}

void CityManager::SetQsAfterCalculation() {
  int level = fantasticFps >= optimalFps   ? 5
              : beautifulFps >= optimalFps ? 4
              : goodFps >= optimalFps      ? 3
              : simpleFps >= optimalFps    ? 2
              : fastFps >= optimalFps      ? 1
                                           : 0;
  game().prefs.SetInt(PrefKeys::kQsLevel, level);
  game().prefs.SetInt(PrefKeys::kQsLevelMax, level);
}

void CityManager::ApplyQualityLevel(int level) {
  if (level < 0 || level > kFantasticLevel) return;
  Device& device = game().device;
  bool fast = level >= 4 && game().prefs.GetInt(PrefKeys::kRefreshRateMax) >= kRefreshRateFor60;
  device.targetFrameRate = fast ? 60 : 30;
  device.SetQualityLevel(level);
  game().prefs.SetInt(PrefKeys::kQsLevel, level);
}

void CityManager::SetQsFastest() { ApplyQualityLevel(0); }
void CityManager::SetQsFast() { ApplyQualityLevel(1); }
void CityManager::SetQsSimple() { ApplyQualityLevel(2); }
void CityManager::SetQsGood() { ApplyQualityLevel(3); }
void CityManager::SetQsBeautiful() { ApplyQualityLevel(4); }
void CityManager::SetQsFantastic() { ApplyQualityLevel(5); }

}  // namespace mf
