#include "platform/Game.h"

#include "platform/Physics.h"
#include "platform/UiSystem.h"

namespace mf {

namespace {

constexpr long kRetryHeldWritesEveryFrames = 30;

}  // namespace

void GameContext::Post(std::function<void()> fn) {
  posted_.emplace_back(sceneGeneration_, std::move(fn));
}

void Game::RunPosted() {
  // The batch is moved out first, so a callback that posts again lands in the next frame's batch
  // instead of growing the vector being walked.
  auto batch = std::move(posted_);
  posted_.clear();
  for (auto& [generation, fn] : batch)
    if (generation == sceneGeneration_) fn();
}

bool Game::LoadSceneNow(int index) {
  auto it = builders_.find(index);
  if (it == builders_.end()) return false;
  // The old scene goes before the generation rises, so anything posted during its teardown carries
  // the old number and RunPosted drops it.
  scene_.reset();
  ++sceneGeneration_;
  gameSteps = 1;
  scene_ = std::make_unique<Scene>(*this, index);
  it->second(*scene_);
  return true;
}

namespace {

void Advance(Clock& clock, float dt) {
  clock.now += dt;
  clock.deltaTime = dt;
  clock.frameCount += 1;
}

}  // namespace

void Game::GameStep(float dt) {
  Advance(clock, dt);
  scene_->StartPending();
  scene_->UpdateAll(false);
  scene_->LateUpdateAll(false);
  scene_->physics().UpdateTriggers(*scene_);
  scene_->ProcessRemovals(clock.now);
  if (afterGameStep) afterGameStep();
}

void Game::InterfaceStep() {
  scene_->StartPending(true);
  scene_->UpdateAll(true);
  scene_->LateUpdateAll(true);
  scene_->ui().WorldMoved();  // the floating displays follow their objects when next laid out
  scene_->ui().DispatchPointer(input, device.screenSize);
  scene_->ProcessRemovals(clock.now);
}

void Game::Frame(float dt) {
  Advance(interfaceClock, dt);
  // Writes held up by a locked store are tried again about once a second, not every frame, so
  // that the short wait of each try never adds up.
  if (interfaceClock.frameCount % kRetryHeldWritesEveryFrames == 0) prefs.RetryHeldWrites();
  RunPosted();
  input.BeginFrame();
  if (scene_) {
    scene_->ui().BeginPointer(input, device.screenSize);
    // A step that requests a scene cancels the frame's remaining steps.
    for (int step = 0; step < gameSteps && !pendingScene_; ++step) GameStep(dt);
    InterfaceStep();
  }
  if (pendingScene_) {
    int next = *pendingScene_;
    // Cleared before loading, so a request made by the scene's builder survives into the next
    // frame.
    pendingScene_.reset();
    LoadSceneNow(next);
  }
}

}  // namespace mf
