#pragma once
// The level the mid-fight benchmarks play: a 10 x 10 campaign city at the hardest difficulty row,
// with the start's gold and no potions, past the calibration. Its outbreak is in full swing a
// minute and a half (kWarmUpFrames) into the level.

#include "LevelSetup.h"

namespace mf {

inline constexpr testing::LevelSetup kMidFightLevel{.squaresSize = 10,
                                                    .difficulty = 7,
                                                    .delayMin = 3,
                                                    .delayMax = 6,
                                                    .survivorTime = 5,
                                                    .gold = 3000,
                                                    .cure = 0,
                                                    .blue = 0};
inline constexpr int kWarmUpFrames = 90 * 30;

}  // namespace mf
