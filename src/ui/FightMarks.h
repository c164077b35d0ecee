#pragma once
// What a player sees of a building's fight from far away: sparks at its windows at every fight
// between its people and its zombies, and a red skull over its floating display for a moment
// after a fight in which a unit fell (a person struck down to infected, or a zombie killed). Sits
// on every building copy beside its Building and steps on game time with it, so a pause freezes
// the marks and a faster game shows them as often as the fights come.

#include "platform/Component.h"

namespace mf {

class Building;
struct Image;
struct ParticleEffect;

class FightMarks final : public ComponentOf<FightMarks> {
 public:
  static constexpr const char* kSparksName = "FightSparks";
  static constexpr const char* kFallMarkPath = "BuildingDisplay/FallMark";
  static constexpr float kFallMarkFor = 1.2f;  // seconds of game time

  // Finds the sparks and the mark on its building once.
  void Start() override;
  void Update() override;
  bool fallMarkShown() const { return fallMarkUntil_ > 0; }

 private:
  ParticleEffect* sparks_ = nullptr;
  Image* fallMark_ = nullptr;
  float lastFight_ = -1;
  int lastHumans_ = 0, lastZombies_ = 0;
  float fallMarkUntil_ = 0;
};

}  // namespace mf
