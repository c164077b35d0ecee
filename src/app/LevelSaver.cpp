#include "app/LevelSaver.h"

#include <ostream>

#include "city/CityManager.h"
#include "platform/Game.h"
#include "scenes/SceneRegistry.h"
#include "store/PrefKeys.h"

namespace mf {

namespace {

CityManager* RunningCity(const Game& game) {
  Scene* scene = game.scene();
  if (!scene || scene->index() != kCityScene) return nullptr;
  SceneObject* internal = scene->FindWithTag("Internal");
  return internal ? internal->Get<CityManager>() : nullptr;
}

long ComingFrame(const Game& game) { return game.interfaceClock.frameCount + 1; }

}  // namespace

void LevelSaver::Attach(Game& game) {
  auto earlier = std::move(game.input.onQueued);
  const Game* context = &game;
  game.input.onQueued = [this, earlier, context](const InputEvent& e) {
    if (earlier) earlier(e);
    if (keeping_) unsaved_.events.push_back({ComingFrame(*context), source_, e});
  };
}

void LevelSaver::BeforeFrame(const Game& game, float dt) {
  if (!keeping_) return;
  long frame = ComingFrame(game);
  if (lastDt_ != dt) unsaved_.deltas.push_back({frame, dt});
  lastDt_ = dt;
  Vec2 screen = game.device.screenSize;
  if (!lastScreen_ || lastScreen_->x != screen.x || lastScreen_->y != screen.y)
    unsaved_.screens.push_back({frame, screen});
  lastScreen_ = screen;
}

void LevelSaver::NoteVisibility(const Game& game, bool hidden) {
  if (keeping_) unsaved_.visibility.push_back({ComingFrame(game), hidden});
}

void LevelSaver::StartLevel(const Game& game) {
  unsaved_ = SavedLevel();
  unsaved_.gameVersion = game.device.version;
  unsaved_.levelIndex = game.prefs.GetInt(PrefKeys::kCurrentMission);
  unsaved_.clock = game.clock;
  unsaved_.interfaceClock = game.interfaceClock;
  unsaved_.random = game.random.State();
  unsaved_.looks = game.looks.State();
  if (botState_) unsaved_.bot = botState_();
  unsaved_.prefs = game.prefs.All();
  storedUpTo_ = game.interfaceClock.frameCount;
  lastSaveAt_ = game.clock.now;
  lastDt_.reset();
  lastScreen_.reset();
  startStored_ = false;
  keeping_ = true;
  // The start is written at once: it replaces a level saved earlier, which this one ends.
  Save(game);
}

void LevelSaver::ContinueFrom(const Game& game, const SavedLevel& saved) {
  generation_ = game.sceneGeneration();
  unsaved_ = SavedLevel();
  storedUpTo_ = saved.savedFrame;
  startStored_ = true;
  keeping_ = true;
  lastSaveAt_ = game.clock.now;
  lastDt_ = saved.deltas.empty() ? std::nullopt : std::optional(saved.deltas.back().dt);
  if (!saved.screens.empty()) lastScreen_ = saved.screens.back().size;
}

void LevelSaver::End() {
  if (keeping_ || startStored_) store_.Clear();
  keeping_ = false;
  startStored_ = false;
  unsaved_ = SavedLevel();
}

bool LevelSaver::LevelOver(Game& game) const {
  CityManager* city = RunningCity(game);
  return city && city->outcome != LevelOutcome::Running;
}

void LevelSaver::AfterFrame(Game& game, long storeWrites) {
  if (game.sceneGeneration() != generation_) {
    generation_ = game.sceneGeneration();
    Scene* scene = game.scene();
    bool level =
        scene && scene->index() == kCityScene && game.prefs.GetInt(PrefKeys::kQualityTested) == 1;
    if (level) {
      StartLevel(game);
    } else {
      // The menu (or the calibration, which leads to a level of its own): no level runs.
      End();
    }
    lastStoreWrites_ = storeWrites;
    return;
  }
  if (!keeping_) return;
  if (LevelOver(game)) {
    End();
    return;
  }
  bool wroteStore = storeWrites != lastStoreWrites_;
  lastStoreWrites_ = storeWrites;
  if (wroteStore || game.clock.now - lastSaveAt_ >= kSaveEverySeconds) Save(game);
}

void LevelSaver::Save(const Game& game) {
  if (!keeping_) return;
  long upto = game.interfaceClock.frameCount;
  std::string part = startStored_ ? std::string() : unsaved_.StartText();
  part += unsaved_.FramesText(storedUpTo_, upto);
  lastSaveAt_ = game.clock.now;
  // A part that cannot be written stays in memory and goes with the next save.
  if (!store_.Append(part, !startStored_)) return;
  startStored_ = true;
  storedUpTo_ = upto;
  unsaved_.deltas.clear();
  unsaved_.screens.clear();
  unsaved_.events.clear();
  unsaved_.visibility.clear();
}

std::optional<SavedLevel> LevelSaver::Resumable(const Game& game, int levelIndex) {
  std::optional<std::string> text = store_.Load();
  if (!text) return std::nullopt;
  auto read = SavedLevel::Read(*text);
  auto* level = std::get_if<SavedLevel>(&read);
  if (level && level->gameVersion != game.device.version)
    read = "played by another version of the game (" + level->gameVersion.substr(0, 40) + ")";
  if (auto* why = std::get_if<std::string>(&read)) {
    warnings_ << "murkfield: the saved level cannot be resumed (" << *why
              << "); it is put aside and the level starts anew\n";
    store_.PutAside();
    return std::nullopt;
  }
  auto& saved = std::get<SavedLevel>(read);
  if (levelIndex >= 0 && saved.levelIndex != levelIndex) return std::nullopt;
  return std::move(saved);
}

}  // namespace mf
