#include "city/LevelRating.h"

namespace mf {

int LevelRating::Stars(int healthyAtWin, int healthyAtStart) {
  if (healthyAtStart <= 0) return 3;
  const float share = float(healthyAtWin) / float(healthyAtStart);
  if (share >= kThreeStarsShare) return 3;
  if (share >= kTwoStarsShare) return 2;
  return 1;
}

}  // namespace mf
