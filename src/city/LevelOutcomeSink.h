#pragma once
// What the city tells the interface above it about its level: that it has been set up afresh,
// and that it has ended, won or lost, with the level's tally. The city's panels implement it on
// the city's controller object (ui/GameplayControls), so the rules call them without depending
// on them.

namespace mf {

// The end-of-level tally the end screen counts up.
struct LevelTally {
  int kills = 0, unitsTrained = 0, populationChange = 0, score = 0, buildings = 0;
};

class LevelOutcomeSink {
 public:
  // The city has set up a new level: no panel stays open from before, and the power-up buttons
  // show what is bought.
  virtual void LevelSetUp() = 0;
  virtual void LevelEnded(bool won, const LevelTally& tally) = 0;

 protected:
  ~LevelOutcomeSink() = default;
};

}  // namespace mf
