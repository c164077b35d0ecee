#pragma once
// --report SECONDS: one line of the city's state per interval of game time, and a last line when
// the level ends:
// t=12.5 healthy=1034 infected=120 zombies=3 hordes=0 gold=3000 cure=200 blue=200 outcome=running

#include <ostream>

namespace mf {

class Game;

class StateReport {
 public:
  StateReport(float every, std::ostream& out) : every_(every), out_(out) {}
  // After each frame; prints when an interval has passed or the level has just ended.
  void AfterFrame(Game& game);
  // True once the level has ended and its last line is printed.
  bool ended() const { return ended_; }

 private:
  float every_;
  std::ostream& out_;
  float nextAt_ = 0;
  bool ended_ = false;
};

}  // namespace mf
