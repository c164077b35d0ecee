#include "app/Application.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/CityLaunch.h"
#include "app/PreferencesSetup.h"
#include "app/UiDump.h"
#include "scenes/SceneRegistry.h"
#include "store/PrefKeys.h"

namespace mf {

Application::~Application() = default;

int Application::LoadScript() {
  if (options_.inputFile.empty()) return 0;
  std::ifstream in(options_.inputFile);
  if (!in) {
    std::cerr << "murkfield: cannot read input script " << options_.inputFile << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = InputScript::Parse(text.str());
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "murkfield: " << options_.inputFile << ": " << *error << "\n";
    return 2;
  }
  script_ = std::move(std::get<InputScript>(parsed));
  return 0;
}

int Application::Prepare(std::unique_ptr<Device> device) {
  OpenedStore opened = OpenPreferences(options_);
  if (!opened.store) return opened.exitCode ? opened.exitCode : 1;
  prefs_ = std::move(opened.store);
  if (int failed = LoadScript()) return failed;

  device_ = device ? std::move(device) : std::make_unique<Device>();
  if (const char* lang = std::getenv("LANG")) device_->systemLanguage = LanguageNameFromLocale(lang);
  if (!device) device_->screenSize = {float(options_.windowWidth), float(options_.windowHeight)};
  game_ = std::make_unique<Game>(*prefs_, *device_);
  unsigned long long seed = options_.seed.value_or(std::random_device{}());
  game_->random.Seed(seed);
  if (!options_.recordFile.empty()) {
    InputRecorder recorder;
    if (!recorder.Open(options_.recordFile, seed)) {
      std::cerr << "murkfield: cannot write the recording " << options_.recordFile << "\n";
      return 1;
    }
    recorder.Attach(*game_);
  }
  if (options_.reportEvery) {
    report_ = std::make_unique<StateReport>(*options_.reportEvery, std::cout);
    game_->afterGameStep = [this] { report_->AfterFrame(*game_); };
  }
  Assets assets{options_.assetsDir.empty() ? std::filesystem::path(MURKFIELD_DATA_DIR)
                                           : std::filesystem::path(options_.assetsDir)};
  RegisterScenes(*game_, assets);
  if (options_.speed) prefs_->SetInt(PrefKeys::kGameSpeed.key, *options_.speed);
  bool city = options_.scene == "city";
  if (city && options_.level) PrepareCityLaunch(*prefs_, game_->random, *options_.level);
  try {
    game_->LoadSceneNow(city ? kCityScene : kMenuScene);
  } catch (const std::exception& e) {
    std::cerr << "murkfield: cannot build the scene: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

void Application::StepFrame(float dt) {
  if (script_) {
    if (auto error = script_->Feed(*game_)) {
      std::cerr << "murkfield: input script: " << *error << "\n";
      exitCode_ = 3;
      return;
    }
  }
  game_->Frame(dt);
}

bool Application::Finished() const {
  if (exitCode_ != 0 || game_->device.quitRequested) return true;
  if (report_ && report_->ended()) return true;
  return options_.frames && game_->interfaceClock.frameCount >= *options_.frames;
}

void Application::Finish() {
  if (options_.dumpUi && game_->scene()) DumpUi(*game_->scene(), std::cout);
}

int Application::RunHeadless() {
  float dt = options_.dt.value_or(1.0f / 30.0f);
  while (!Finished()) StepFrame(dt);
  Finish();
  return exitCode_;
}

}  // namespace mf
