#include "app/Application.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "app/CityDump.h"
#include "app/CityLaunch.h"
#include "app/PreferencesSetup.h"
#include "app/UiDump.h"
#include "city/CityManager.h"
#include "scenes/SceneRegistry.h"
#include "services/ServiceProviders.h"
#include "store/PrefKeys.h"
#include "text/LanguageCodes.h"

namespace mf {

Application::~Application() = default;

namespace {

constexpr float kBotReportEvery = 10;  // seconds of game time between a bot game's report lines

// Far more than any recorded session; a longer "script" is not one (a device, a wrong file).
constexpr std::streamsize kMaxScriptBytes = 64 << 20;

// The whole text of an input script, or nullopt after printing why it cannot be one.
std::optional<std::string> ReadScriptFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::cerr << "murkfield: the input script " << path << " is a folder\n";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text;
  char chunk[1 << 16];
  while (in) {
    in.read(chunk, sizeof chunk);
    text.append(chunk, size_t(in.gcount()));
    if (std::streamsize(text.size()) > kMaxScriptBytes) {
      std::cerr << "murkfield: the input script " << path << " is longer than "
                << (kMaxScriptBytes >> 20) << " MiB\n";
      return std::nullopt;
    }
  }
  if (!in.eof()) {
    std::cerr << "murkfield: cannot read input script " << path << "\n";
    return std::nullopt;
  }
  return text;
}

}  // namespace

int Application::CheckSceneData() const {
  MemoryPreferences prefs;
  Device device;
  Game scratch(prefs, device);
  RegisterScenes(scratch, Assets{options_.assetsDir});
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
  auto text = ReadScriptFile(options_.inputFile);
  if (!text) return 2;
  auto parsed = InputScript::Parse(*text);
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
    DataFolder folder =
        ResolveDataFolder(options_.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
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
  PrefKeys::WriteFirstRunDefaults(*checkedPrefs_,
                                  LanguageCodes::FromSystemLanguage(device_->systemLanguage));
  game_ = std::make_unique<Game>(*checkedPrefs_, *device_);
  if (options_.verbose) game_->debugLog.echo = &std::cerr;
  ServiceSettings services;
  services.dataFolder = storeFile.parent_path();
  services.databaseFile = storeFile.empty() ? ":memory:" : storeFile.string();
  services.rewardsOn = options_.rewards;
  game_->services = MakeLocalServices(*game_, services);
  // A bot's game is repeatable from the bot's seed alone.
  unsigned long long seed = options_.seed.value_or(options_.bot.value_or(std::random_device{}()));
  game_->random.Seed(seed);
  if (!options_.recordFile.empty()) {
    recorder_.emplace();
    if (!recorder_->Open(options_.recordFile, seed)) return RecordingFailed();
    recorder_->Attach(*game_);
  }
  if (options_.bot) {
    bot_.emplace(*options_.bot);
    if (!options_.reportEvery) options_.reportEvery = kBotReportEvery;
  }
  if (!options_.pressLogFile.empty()) {
    auto log = std::make_shared<std::ofstream>(options_.pressLogFile);
    if (!*log) {
      std::cerr << "murkfield: cannot write the press log " << options_.pressLogFile << "\n";
      return 1;
    }
    game_->interfaceLog = [log](const std::string& line) { *log << line << '\n'; };
  }
  if (options_.reportEvery) {
    // A run from the menu plays on from level to level; one straight into the city ends with it.
    report_ =
        std::make_unique<StateReport>(*options_.reportEvery, std::cout, options_.scene != "city");
    game_->afterGameStep = [this] { report_->AfterFrame(*game_); };
  }
  RegisterScenes(*game_, Assets{options_.assetsDir});
  if (options_.speed) checkedPrefs_->SetInt(PrefKeys::kGameSpeed.key, *options_.speed);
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
  if (bot_) bot_->Feed(*game_);
  game_->Frame(dt);
  if (recorder_ && !recorder_->Good()) exitCode_ = RecordingFailed();
}

int Application::RecordingFailed() {
  std::cerr << "murkfield: cannot write the recording " << options_.recordFile << "\n";
  recorder_.reset();
  return 1;
}

bool Application::Finished() const {
  if (exitCode_ != 0 || game_->device.quitRequested) return true;
  if (report_ && report_->ended() && options_.scene == "city") return true;
  return options_.frames && game_->interfaceClock.frameCount >= *options_.frames;
}

void Application::SetHidden(bool hidden) {
  SceneObject* internal =
      game_ && game_->scene() ? game_->scene()->FindWithTag("Internal") : nullptr;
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
