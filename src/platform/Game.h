#pragma once
// The frame loop and what every component reaches through it: the clock, the two random sources,
// input, the preferences store, the device, the services, the debug log, and the current scene.
//
// One shown frame: (1) the interface clock and input, and the button this frame's press lands on
// (matched against the interface as the player last saw it); (2) `gameSteps` game steps, each of
// them: the game clock, Start() of components new since the last step, Update() of every game
// component in creation order, then LateUpdate(), trigger enter and leave events, removals that
// are due; (3) one interface step: Start() of new interface components, Update() and LateUpdate()
// of the interface components, UI presses, releases and clicks to their handlers, removals; (4) a
// requested scene load replaces the whole scene. The front end draws after Frame().
// A faster game runs more steps of the same delta per shown frame, never a longer step, so every
// rule that counts frames holds at every speed; a paused game runs none, and its clock stands.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace mf {

class GameContext {
 public:
  GameContext(PreferencesStore& prefs, Device& device, Services services = {})
      : prefs(prefs), device(device), services(std::move(services)) {}
  virtual ~GameContext() = default;

  Clock clock;           // game time: what the game's rules wait on and count
  Clock interfaceClock;  // one frame per shown frame, at the shown frame's delta
  // Game steps per shown frame: 0 while the game is paused, else its speed (1 to 3). A new
  // scene starts at 1.
  int gameSteps = 1;
  // Runs after every game step (the state report, which reads the game at game-time intervals).
  std::function<void()> afterGameStep;
  Random random{1};  // everything that changes game state draws from this one
  Random looks{2};   // effects only (particles, flicker, drift), so they never shift game draws
  Input input;
  PreferencesStore& prefs;
  Device& device;
  Services services;
  // When set, receives a line for every press the interface takes and every handler it runs for
  // the pointer ("FRAME press NAME interactable=1", "FRAME act NAME HANDLER").
  std::function<void(const std::string&)> interfaceLog;
  DebugLog debugLog;
  // The campaign level (0-based) of a saved running level the menu may offer to resume, and how
  // to resume it (the scene is replaced after the frame); both set by the application.
  std::optional<int> resumableLevel;
  std::function<void()> resumeLevel;

  Scene* scene() const { return scene_.get(); }
  // Counts the scenes built so far (1 for the first): tells a new scene from the last one even
  // when its objects land at the addresses the last one's had.
  unsigned sceneGeneration() const { return sceneGeneration_; }
  // Replaces the current scene with scene `index` at the end of this frame.
  void LoadScene(int index) { pendingScene_ = index; }
  std::optional<int> pendingScene() const { return pendingScene_; }
  // Runs `fn` on the game thread at the start of the next frame, if the scene is still the same.
  void Post(std::function<void()> fn);

 protected:
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingScene_;
  unsigned sceneGeneration_ = 0;
  std::vector<std::pair<unsigned, std::function<void()>>> posted_;
};

using SceneBuilder = std::function<void(Scene&)>;

class Game : public GameContext {
 public:
  using GameContext::GameContext;

  void RegisterScene(int index, SceneBuilder build) { builders_[index] = std::move(build); }
  // Builds scene `index` now, replacing any current scene; false when no builder has that index.
  bool LoadSceneNow(int index);
  void Frame(float dt);

 private:
  void RunPosted();
  void GameStep(float dt);
  void InterfaceStep();
  std::map<int, SceneBuilder> builders_;
};

}  // namespace mf
