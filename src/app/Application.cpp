#include "app/Application.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>

#include "app/CityDump.h"
#include "app/CityLaunch.h"
#include "app/PreferencesSetup.h"
#include "city/CityManager.h"
#include "platform/SqlitePreferences.h"
#include "platform/SqliteSavedLevel.h"
#include "platform/TerminalText.h"
#include "platform/UiDump.h"
#include "scenes/SceneRegistry.h"
#include "services/ServiceProviders.h"
#include "store/PrefKeys.h"
#include "text/LanguageCodes.h"
#include "ui/AlertFeed.h"
#include "ui/ControlInput.h"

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
    std::cerr << "murkfield: the input script " << TerminalText::Escaped(path) << " is a folder\n";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text;
  char chunk[1 << 16];
  while (in) {
    in.read(chunk, sizeof chunk);
    text.append(chunk, size_t(in.gcount()));
    if (std::streamsize(text.size()) > kMaxScriptBytes) {
      std::cerr << "murkfield: the input script " << TerminalText::Escaped(path)
                << " is longer than " << (kMaxScriptBytes >> 20) << " MiB\n";
      return std::nullopt;
    }
  }
  if (!in.eof()) {
    std::cerr << "murkfield: cannot read input script " << TerminalText::Escaped(path) << "\n";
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
      std::cerr << "murkfield: cannot build the scene: " << TerminalText::Escaped(e.what()) << "\n";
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
    std::cerr << "murkfield: " << TerminalText::Escaped(options_.inputFile) << ": "
              << TerminalText::Escaped(*error) << "\n";
    return 2;
  }
  script_ = std::move(std::get<InputScript>(parsed));
  return 0;
}

int Application::Prepare(std::unique_ptr<Device> device, std::unique_ptr<PreferencesStore> store,
                         std::unique_ptr<SavedLevelStore> savedLevel,
                         std::shared_ptr<LevelResults> levelResults) {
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
    folderLock_ = std::move(opened.lock);
    storeFile = opened.file;
  }
  redirectedPrefs_ = std::make_unique<RedirectedPreferences>(*prefs_);
  checkedPrefs_ = std::make_unique<ValidatedPreferences>(*redirectedPrefs_, std::cerr);
  checkedPrefs_->ReportUnusableValues();
  if (int failed = LoadScript()) return failed;

  device_ = device ? std::move(device) : std::make_unique<Device>();
  if (std::string locale = MessagesLocale(std::getenv); !locale.empty())
    device_->systemLanguage = LanguageNameFromLocale(locale);
  if (!device) device_->screenSize = {float(options_.windowWidth), float(options_.windowHeight)};
  if (options_.phone) device_->phone = true;
  // The first-run set-up belongs to the store, not to the menu: a first start straight into the
  // city must not leave it for a later menu visit to reset the progress made meanwhile.
  PrefKeys::WriteFirstRunDefaults(*checkedPrefs_,
                                  LanguageCodes::FromSystemLanguage(device_->systemLanguage));
  game_ = std::make_unique<Game>(*checkedPrefs_, *device_);
  if (options_.verbose) game_->debugLog.echo = &std::cerr;
  ControlInput::flightLog = options_.verbose ? &std::cout : nullptr;
  AlertFeed::log = ControlInput::flightLog;
  ServiceSettings services;
  services.dataFolder = storeFile.parent_path();
  services.databaseFile = storeFile.empty() ? ":memory:" : storeFile.string();
  services.store = dynamic_cast<SqlitePreferences*>(prefs_.get());
  services.rewardsOn = options_.rewards;
  services.levelResults = std::move(levelResults);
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
    pressLog_ = std::make_shared<std::ofstream>(options_.pressLogFile);
    if (!*pressLog_) return PressLogFailed();
    game_->interfaceLog = [log = pressLog_](const std::string& line) { *log << line << '\n'; };
  }
  if (options_.reportEvery) {
    // A run from the menu plays on from level to level; one straight into the city ends with it.
    report_ =
        std::make_unique<StateReport>(*options_.reportEvery, std::cout, options_.scene != "city");
    game_->afterGameStep = [this] { report_->AfterFrame(*game_); };
  }
  RegisterScenes(*game_, Assets{options_.assetsDir});
  if (options_.speed) checkedPrefs_->SetInt(PrefKeys::kGameSpeed.key, *options_.speed);
  OpenSavedLevel(std::move(savedLevel));
  try {
    LoadFirstScene(options_.scene == "city");
  } catch (const std::exception& e) {
    std::cerr << "murkfield: cannot build the scene: " << TerminalText::Escaped(e.what()) << "\n";
    return 1;
  }
  return 0;
}

bool Application::KeepsLevel() const {
  if (options_.saveLevel) return true;
  // A run the command line bounds, scripts or plays by itself is a check or a demonstration: it
  // leaves the player's saved level alone, so that the same run gives the same game every time.
  bool check = options_.headless || options_.frames || !options_.inputFile.empty() ||
               options_.bot || !options_.screenshotFile.empty() || options_.benchRender;
  return !check;
}

void Application::OpenSavedLevel(std::unique_ptr<SavedLevelStore> savedLevel) {
  if (!KeepsLevel()) return;
  if (savedLevel)
    savedLevelStore_ = std::move(savedLevel);
  else if (auto* sqlite = dynamic_cast<SqlitePreferences*>(prefs_.get()))
    savedLevelStore_ = std::make_unique<SqliteSavedLevel>(*sqlite);
  else
    savedLevelStore_ = std::make_unique<MemorySavedLevel>();
  saver_.emplace(*savedLevelStore_, std::cerr);
  saver_->Attach(*game_);
  if (bot_) saver_->SetBotState([this] { return bot_->State(); });
  if (auto saved = saver_->Resumable(*game_, -1)) game_->resumableLevel = saved->levelIndex;
  game_->resumeLevel = [this] { resumeAsked_ = true; };
}

void Application::LoadFirstScene(bool city) {
  // Straight into the city: the saved level of that campaign level, or without --level whichever
  // level is saved (the store's level parameters are the last level started).
  if (city && saver_ && !options_.fresh) {
    if (auto saved = saver_->Resumable(*game_, options_.level ? *options_.level - 1 : -1)) {
      ResumeSavedLevel(*saved);
      return;
    }
  }
  if (city && options_.level) PrepareCityLaunch(*checkedPrefs_, game_->random, *options_.level);
  game_->LoadSceneNow(city ? kCityScene : kMenuScene);
  if (saver_) saver_->AfterFrame(*game_, redirectedPrefs_->realWrites());
}

void Application::ResumeSavedLevel(const SavedLevel& saved) {
  MemoryPreferences levelStart;
  for (const PreferenceEntry& entry : saved.prefs) levelStart.Set(entry.key, entry.value);
  // Whatever stops the replay (a script error, a scene that cannot be built), the run goes on with
  // the real store, the report and the live screen size.
  struct OnExit {
    std::function<void()> run;
    ~OnExit() { run(); }
  } restore{[this, liveScreen = game_->device.screenSize] {
    replaying_ = false;
    if (report_) report_->SetMuted(false);
    game_->device.screenSize = liveScreen;
    redirectedPrefs_->Redirect(nullptr);
  }};
  redirectedPrefs_->Redirect(&levelStart);
  game_->clock = saved.clock;
  game_->interfaceClock = saved.interfaceClock;
  game_->random.SetState(saved.random);
  game_->looks.SetState(saved.looks);
  // The bot that played the saved level goes on as it was when the level began (after the menu).
  if (bot_ && !saved.bot.empty()) bot_->SetState(saved.bot);
  game_->resumableLevel.reset();
  if (report_) report_->SetMuted(true);
  replaying_ = true;
  if (script_) script_->SkipBefore(saved.interfaceClock.frameCount + 1);
  game_->LoadSceneNow(kCityScene);
  ReplayFrames(saved);
  saver_->ContinueFrom(*game_, saved);
}

void Application::ReplayFrames(const SavedLevel& saved) {
  size_t delta = 0, screen = 0, visibility = 0, event = 0;
  float dt = 0;
  for (long frame = saved.interfaceClock.frameCount + 1; frame <= saved.savedFrame; ++frame) {
    for (; delta < saved.deltas.size() && saved.deltas[delta].frame <= frame; ++delta)
      dt = saved.deltas[delta].dt;
    for (; screen < saved.screens.size() && saved.screens[screen].frame <= frame; ++screen)
      game_->device.screenSize = saved.screens[screen].size;
    for (; visibility < saved.visibility.size() && saved.visibility[visibility].frame <= frame;
         ++visibility)
      SetHiddenNow(saved.visibility[visibility].hidden);
    // The window's events as they came; the script and the bot of this run make their own again.
    for (; event < saved.events.size() && saved.events[event].frame <= frame; ++event) {
      const SavedLevel::Event& e = saved.events[event];
      bool madeAgain = (e.source == SavedLevel::Source::Script && script_) ||
                       (e.source == SavedLevel::Source::Bot && bot_);
      if (!madeAgain) game_->input.Queue(e.event);
    }
    StepFrame(dt);
    if (exitCode_ != 0) return;
  }
}

void Application::StepFrame(float dt) {
  bool keeping = saver_ && !replaying_;
  if (keeping) saver_->BeforeFrame(*game_, dt);
  if (script_) {
    if (saver_) saver_->SetSource(SavedLevel::Source::Script);
    if (auto error = script_->Feed(*game_)) {
      std::cerr << "murkfield: input script: " << TerminalText::Escaped(*error) << "\n";
      exitCode_ = 3;
      return;
    }
  }
  if (bot_) {
    if (saver_) saver_->SetSource(SavedLevel::Source::Bot);
    bot_->Feed(*game_);
  }
  if (saver_) saver_->SetSource(SavedLevel::Source::Window);
  game_->Frame(dt);
  if (recorder_ && !recorder_->Good()) exitCode_ = RecordingFailed();
  if (pressLog_ && !*pressLog_) exitCode_ = PressLogFailed();
  if (!keeping) return;
  saver_->AfterFrame(*game_, redirectedPrefs_->realWrites());
  if (resumeAsked_) {
    resumeAsked_ = false;
    if (auto saved = saver_->Resumable(*game_, -1)) ResumeSavedLevel(*saved);
  }
}

int Application::RecordingFailed() {
  std::cerr << "murkfield: cannot write the recording "
            << TerminalText::Escaped(options_.recordFile) << "\n";
  recorder_.reset();
  return 1;
}

bool Application::Finished() const {
  if (exitCode_ != 0 || game_->device.quitRequested) return true;
  if (report_ && report_->ended() && options_.scene == "city") return true;
  return options_.frames && game_->interfaceClock.frameCount >= *options_.frames;
}

void Application::SetHidden(bool hidden) {
  if (saver_ && !replaying_) saver_->NoteVisibility(*game_, hidden);
  SetHiddenNow(hidden);
  // A hidden page may be discarded, and a hidden app ended, without another word.
  if (hidden && saver_ && !replaying_) saver_->Save(*game_);
}

void Application::SetHiddenNow(bool hidden) {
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

int Application::PressLogFailed() {
  std::cerr << "murkfield: cannot write the press log "
            << TerminalText::Escaped(options_.pressLogFile) << "\n";
  pressLog_.reset();
  if (game_) game_->interfaceLog = nullptr;
  return 1;
}

void Application::Finish() {
  // The window closes or the game quits: the running level is kept as it stands.
  if (saver_ && game_->scene()) saver_->Save(*game_);
  if (pressLog_ && !pressLog_->flush()) exitCode_ = PressLogFailed();
  if (checkedPrefs_) {
    checkedPrefs_->SaveBeforeExit();
    progressLost_ = checkedPrefs_->savingHeldUp();
    if (progressLost_ && exitCode_ == 0) exitCode_ = 1;
  }
  if (options_.dumpUi && game_->scene()) DumpUi(*game_->scene(), std::cout);
  if (options_.dumpCity && game_->scene()) DumpCity(*game_->scene(), std::cout);
}

int Application::RunHeadless() {
  // A fixed step, 1/30 s by default, keeps game time independent of how fast the machine runs the
  // loop.
  float dt = options_.dt.value_or(1.0f / 30.0f);
  while (!Finished()) StepFrame(dt);
  Finish();
  return exitCode_;
}

}  // namespace mf
