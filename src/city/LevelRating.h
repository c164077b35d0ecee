#pragma once
// How well a won level went: one to three stars from the share of the level's starting healthy
// population that is still healthy at the win. Trained recruits and survivors count as healthy,
// so a share above 1 is possible. The bot's wins in docs/balance.md end with 70 % to 110 % of the
// start (level 3: 704 of 797, level 10: 587 of 797, level 15: 846 of 797), so keeping nine in ten
// earns the third star and seven in ten the second; any win earns the first.

namespace mf {

class LevelRating {
 public:
  static constexpr float kThreeStarsShare = 0.9f;
  static constexpr float kTwoStarsShare = 0.7f;
  // A level that started with nobody healthy has lost nobody: three stars.
  static int Stars(int healthyAtWin, int healthyAtStart);
};

}  // namespace mf
