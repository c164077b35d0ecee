#pragma once
// The frame loop and what every component reaches through it: the clock, the two random sources,
// input, the preferences store, the device, the services, the debug log, and the current scene.
//
// One frame: (1) clock and input, and the button this frame's press lands on; (2) Start() of
// components new since the last frame; (3) Update() of every component in creation order, then LateUpdate(); (4) trigger enter and
// leave events; (5) UI presses, releases and clicks to their handlers; (6) removals that are due,
// then a requested scene load replaces the whole scene. The front end draws after Frame().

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

  Clock clock;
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

  Scene* scene() const { return scene_.get(); }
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
  std::map<int, SceneBuilder> builders_;
};

}  // namespace mf
