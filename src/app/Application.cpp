#include "app/Application.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/CityDump.h"
#include "app/CityLaunch.h"
#include "app/PreferencesSetup.h"
#include "app/UiDump.h"
#include "city/CityManager.h"
#include "scenes/SceneRegistry.h"
#include "store/PrefKeys.h"
#include "text/LanguageCodes.h"
#include "services/ServiceProviders.h"

namespace mf {

namespace {

Assets AssetsFor(const Options& options) {
  return {options.assetsDir.empty() ? std::filesystem::path(MURKFIELD_DATA_DIR)
                                    : std::filesystem::path(options.assetsDir)};
}

}  // namespace

Application::~Application() = default;

int Application::CheckSceneData() const {
  MemoryPreferences prefs;
  Device device;
  Game scratch(prefs, device);
  RegisterScenes(scratch, AssetsFor(options_));
  for (int index : {kMenuScene, kCityScene}) {
    try {
      scratch.LoadSceneNow(index);
    } catch (const std::exception& e) {
      std::cerr << "murkfield: cannot build the scene: " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}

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

int Application::Prepare(std::unique_ptr<Device> device, std::unique_ptr<PreferencesStore> store) {
  // The services' tables live in the data folder's database file, beside the preferences, or on
  // their own there when the front end keeps the preferences itself.
  std::filesystem::path storeFile;
  if (store) {
    prefs_ = std::move(store);
    DataFolder folder = ResolveDataFolder(options_.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.error.empty()) storeFile = folder.path / kPreferencesFileName;
  } else {
    OpenedStore opened = OpenPreferences(options_);
    if (!opened.store) return opened.exitCode ? opened.exitCode : 1;
    prefs_ = std::move(opened.store);
    storeFile = opened.file;
  }
  checkedPrefs_ = std::make_unique<ValidatedPreferences>(*prefs_, std::cerr);
  checkedPrefs_->ReportUnusableValues();
  if (int failed = LoadScript()) return failed;

  device_ = device ? std::move(device) : std::make_unique<Device>();
  if (std::string locale = MessagesLocale(std::getenv); !locale.empty())
    device_->systemLanguage = LanguageNameFromLocale(locale);
  if (!device) device_->screenSize = {float(options_.windowWidth), float(options_.windowHeight)};
  // The first-run set-up belongs to the store, not to the menu: a first start straight into the
  // city must not leave it for a later menu visit to reset the progress made meanwhile.
  PrefKeys::WriteFirstRunDefaults(*checkedPrefs_, LanguageCodes::FromSystemLanguage(device_->systemLanguage));
  game_ = std::make_unique<Game>(*checkedPrefs_, *device_);
  if (options_.verbose) game_->debugLog.echo = &std::cerr;
  ServiceSettings services;
  services.dataFolder = storeFile.parent_path();
  services.databaseFile = storeFile.empty() ? ":memory:" : storeFile.string();
  services.rewardsOn = options_.rewards;
  game_->services = MakeLocalServices(*game_, services);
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
  if (!options_.pressLogFile.empty()) {
    auto log = std::make_shared<std::ofstream>(options_.pressLogFile);
    if (!*log) {
      std::cerr << "murkfield: cannot write the press log " << options_.pressLogFile << "\n";
      return 1;
    }
    game_->interfaceLog = [log](const std::string& line) { *log << line << '\n'; };
  }
  if (options_.reportEvery) report_ = std::make_unique<StateReport>(*options_.reportEvery, std::cout);
  RegisterScenes(*game_, AssetsFor(options_));
  bool city = options_.scene == "city";
  if (city && options_.level) PrepareCityLaunch(*checkedPrefs_, game_->random, *options_.level);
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
  if (report_) report_->AfterFrame(*game_);
}

bool Application::Finished() const {
  if (exitCode_ != 0 || game_->device.quitRequested) return true;
  if (report_ && report_->ended()) return true;
  return options_.frames && game_->clock.frameCount >= *options_.frames;
}

void Application::SetHidden(bool hidden) {
  SceneObject* internal = game_ && game_->scene() ? game_->scene()->FindWithTag("Internal") : nullptr;
  CityManager* city = internal ? internal->Get<CityManager>() : nullptr;
  if (hidden) {
    if (!city || city->pauseGame) return;
    city->PauseGame();
    pausedWhileHidden_ = true;
    return;
  }
  if (!pausedWhileHidden_) return;
  pausedWhileHidden_ = false;
  if (city && city->pauseGame) city->ResumeGame();
}

void Application::Finish() {
  if (options_.dumpUi && game_->scene()) DumpUi(*game_->scene(), std::cout);
  if (options_.dumpCity && game_->scene()) DumpCity(*game_->scene(), std::cout);
}

int Application::RunHeadless() {
  float dt = options_.dt.value_or(1.0f / 30.0f);
  while (!Finished()) StepFrame(dt);
  Finish();
  return exitCode_;
}

}  // namespace mf
