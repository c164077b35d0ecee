#pragma once
// The played session of the render benchmark: a fixed run of phases, each played through the
// city's own controls as a player would (scripted input on the real buttons and the real city):
//   still    the home view, nothing touched
//   orbit    the orbit button held
//   zoom     zoom in held, then zoom out
//   fly      a tap on a building (the camera flies to it and its panel opens), then back
//   panel    the power-up panel opened and closed
//   2d       the 2D view, panned two ways, and back to 3D
//   label    the home view while a label of the interface changes every frame
// The same seed plays the same session. No GL here: the benchmark times the frames.

#include <optional>
#include <string>
#include <vector>

#include "platform/InputScript.h"

namespace mf {

class Game;

class RenderSession {
 public:
  // A phase's input is a script of lines "+N event", N frames into the phase (the events of
  // InputScript); "BUILDING" stands for the screen point of a building.
  struct Phase {
    const char* name;
    int frames;
    const char* script;
    bool changesLabel = false;
  };
  static const std::vector<Phase>& Phases();

  explicit RenderSession(Game& game);
  bool Done() const { return phase_ >= Phases().size(); }
  // The phase the coming frame belongs to; only while not Done().
  const Phase& phase() const { return Phases()[phase_]; }
  size_t phaseIndex() const { return phase_; }
  // Queues the coming frame's input; an error when a scripted press cannot be carried out.
  std::optional<std::string> BeforeFrame();
  // After the game's frame: changes the label in its phase, and moves on to the next phase.
  void AfterFrame();

 private:
  // The phase's script at the game's frame numbers; nullopt when it names a building and none
  // is on the screen.
  std::optional<std::string> ScriptOf(const Phase& phase, long start) const;
  std::optional<Vec2> BuildingOnScreen() const;
  void StartPhase();

  Game& game_;
  size_t phase_ = 0;
  int frameInPhase_ = 0;
  std::optional<InputScript> script_;
  std::optional<std::string> error_;
};

}  // namespace mf
