#pragma once
// --report SECONDS: one line of the city's state per interval of game time, and a last line when
// the level ends:
// t=12.5 healthy=1034 infected=120 zombies=3 hordes=0 gold=3000 cure=200 blue=200 outcome=running
// t is the game time since the level's set-up; infected and zombies are those inside buildings,
// hordes the zombies walking the streets; resources are truncated. Nothing is printed outside a
// city level, nor during the graphics calibration that stands in for the first city start.
// A run that plays on from level to level (from the menu) reports every level: each begins with
// a line naming it, "level 3" (the campaign level as shown) or "level tutorial".

#include <ostream>
#include <string>

namespace mf {

class Game;
class CityManager;

class StateReport {
 public:
  StateReport(float every, std::ostream& out, bool everyLevel = false)
      : every_(every), out_(out), everyLevel_(everyLevel) {}
  // After each game step; prints when an interval has passed or the level has just ended.
  void AfterFrame(Game& game);
  // True once the level has ended and its last line is printed, or (reporting one level) once
  // the player has left it.
  bool ended() const { return ended_; }
  // While muted (a saved level played again up to where it was saved) the report follows the game
  // but prints nothing: those lines were printed by the run that played the frames first.
  void SetMuted(bool muted) { muted_ = muted; }

 private:
  void PrintLine(const CityManager& city, float t);
  static std::string LevelLine(Game& game, const CityManager& city);

  float every_;
  std::ostream& out_;
  unsigned generation_ = 0;  // the scene of the level being reported; 0 before the first
  float levelStart_ = 0;
  float nextAt_ = 0;
  bool everyLevel_;
  std::string levelLine_;  // the line naming the level, until its first state line
  bool ended_ = false;
  bool muted_ = false;
};

}  // namespace mf
