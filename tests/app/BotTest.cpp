// The bot plays through the input alone: it queues touches, and the game's own input handling turns
// them into the actions a player takes.

#include <gtest/gtest.h>

#include "app/Bot.h"
#include "city/CityFixture.h"
#include "menu/MenuFixture.h"

namespace mf::testing {
namespace {

TEST(Bot, PlaysALevelThroughTheInputAndTakesAPlayersActions) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 5, .difficulty = 4, .delayMin = 1, .delayMax = 3});
  long touches = 0;
  run.game.input.onQueued = [&](const InputEvent& e) {
    EXPECT_TRUE(e.kind == InputEvent::Kind::TouchDown || e.kind == InputEvent::Kind::TouchUp);
    ++touches;
  };
  float cure = city.cure, blue = city.blue;
  Bot bot(3);
  for (int frame = 0; frame < 30 * 240; ++frame) {
    bot.Feed(run.game);
    run.game.Frame(kCityDt);
  }
  EXPECT_GT(bot.taps(), 300);
  EXPECT_EQ(touches, 2 * bot.taps()) << "every tap is a touch down and up, and nothing else";
  // What only a player's actions do: training, curing, healing, building.
  EXPECT_TRUE(city.unitsTrainedSession > 0 || city.buildingsSession > 0 || city.cure < cure ||
              city.blue < blue)
      << "trained " << city.unitsTrainedSession << ", built " << city.buildingsSession << ", cure "
      << city.cure << ", blue " << city.blue;
}

// Units are neither made nor lost by the bot's moves: while it sends units in and out, the whole
// population (healthy, infected and zombies inside, hordes outside) changes only by the zombies
// killed and the trainees finished. No survivors arrive in this level.
TEST(Bot, ItsMovesNeitherMakeNorLoseUnits) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 5,
                                .difficulty = 4,
                                .delayMin = 2,
                                .delayMax = 6,
                                .survivorTime = 1e6f,
                                .gold = 200,
                                .cure = 0,
                                .blue = 0});
  auto population = [&] {
    return city.GetNonInfectedCountOverall() + city.GetInfectedCountOverall() +
           city.zombiesNotInBuildingCount;
  };
  auto trainees = [&] {
    int pending = 0;
    city.ForEachBuildingInSwitchOrder(
        [&](Building& b) { pending += b.militaryTrainRequired + b.policeTrainRequired; });
    return city.unitsTrainedSession - pending;
  };
  const int start = population();
  long touches = 0;
  run.game.input.onQueued = [&](const InputEvent&) { ++touches; };
  Bot bot(8);
  for (int second = 0; second < 240; ++second) {
    for (int frame = 0; frame < 30; ++frame) {
      bot.Feed(run.game);
      run.game.Frame(kCityDt);
    }
    ASSERT_EQ(population() + city.killsSession - trainees(), start) << "at second " << second;
  }
  EXPECT_GT(touches, 1000);
  EXPECT_GT(city.killsSession, 0) << "no fight: the ledger was not put to the test";
}

TEST(Bot, AnswersTheMenuAndPressesPlay) {
  MenuGame menu;
  menu.Open();
  Bot bot(1);
  for (int frame = 0; frame < 30 * 20 && !menu.scene().Find("CityStandIn"); ++frame) {
    bot.Feed(menu.game);
    menu.game.Frame(kMenuDt);
  }
  EXPECT_NE(menu.scene().Find("CityStandIn"), nullptr) << "the city never started";
}

}  // namespace
}  // namespace mf::testing
