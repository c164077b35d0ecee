// The bot plays through the input alone: it queues touches, and the game's own input handling turns
// them into the actions a player takes.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/Bot.h"
#include "city/CityFixture.h"
#include "menu/MenuFixture.h"
#include "platform/UiElements.h"
#include "store/PrefKeys.h"
#include "ui/BuildingStats.h"
#include "ui/Tutorial.h"
#include "ui/UiAccess.h"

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

// The tutorial's city as a new player meets it after the graphics calibration.
struct TutorialRun : CityGame {
  TutorialRun() {
    prefs.SetInt(PrefKeys::kLvlActual, 2);
    prefs.SetInt(PrefKeys::kTutorialCompleted, 0);
    Open({.squaresSize = 5, .delayMin = 15, .delayMax = 18, .survivorTime = 50, .tutorial = true});
  }
  Tutorial& tutorial() { return *scene().FindWithTag("Internal")->Get<Tutorial>(); }
  // Plays until the tutorial ends; the steps the bot saw open, in order.
  std::vector<int> Play(Bot& bot, int seconds) {
    std::vector<int> steps;
    for (int frame = 0; frame < 30 * seconds && tutorial().tutorialActive; ++frame) {
      bot.Feed(game);
      game.Frame(kCityDt);
      if (steps.empty() || steps.back() != tutorial().currentStep)
        steps.push_back(tutorial().currentStep);
    }
    return steps;
  }
};

TEST(Bot, PlaysTheTutorialThroughItsThreeTasks) {
  ASSERT_FALSE(Bot::SkipsTutorial(1));
  TutorialRun run;
  Bot bot(1);
  std::vector<int> steps = run.Play(bot, 600);
  EXPECT_FALSE(run.tutorial().tutorialActive) << "still at step " << run.tutorial().currentStep;
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kTutorialCompleted), 1);
  // Every step opened, the tasks among them: trained (18), cleared the skyscraper (20), built the
  // bank (22), and the last dialogs after them; a skip would have jumped from a step to the end.
  std::ostringstream seen;
  for (int step : steps) seen << step << " ";
  for (int task : {17, 18, 19, 20, 21, 22, 24, 25, 26})
    EXPECT_NE(std::find(steps.begin(), steps.end(), task), steps.end())
        << "step " << task << " never opened: " << seen.str();
  EXPECT_EQ(run.city().GetBuildingCountByTag("bank"), 2) << "the second bank was not built";
}

TEST(Bot, SkipsTheTutorialOnEveryFourthSeed) {
  ASSERT_TRUE(Bot::SkipsTutorial(3));
  TutorialRun run;
  Bot bot(3);
  std::vector<int> steps = run.Play(bot, 60);
  EXPECT_FALSE(run.tutorial().tutorialActive);
  EXPECT_EQ(run.prefs.GetInt(PrefKeys::kTutorialCompleted), 1);
  EXPECT_LT(steps.back(), 17) << "the bot played on instead of skipping";
}

// With gold to spare the bot meets refusals (a full queue, a full building, a building with the
// infection inside); a refused action is not pressed again on the same building until the gold
// has more than doubled, and the level moves on to its end.
// Each seed plays a level of its own; a refusal is met on some of them.
void PlayWatchingRefusals(std::uint64_t seed, int& refusals) {
  CityGame run;
  CityManager& city = run.Open({.squaresSize = 5, .difficulty = 4, .gold = 50000});
  std::vector<std::string> acted;
  run.game.interfaceLog = [&](const std::string& line) {
    std::istringstream in(line);
    std::string frame, verb, name;
    in >> frame >> verb >> name;
    if (verb == "act") acted.push_back(name);
  };
  auto isAction = [](const std::string& name) {
    for (const char* family :
         {"AddButton", "RemoveButton", "TrainButton", "HealButton", "BuildButton", "UpgradeButton"})
      if (name.find(family) != std::string::npos) return true;
    return false;
  };
  auto selected = [&] {
    SceneObject* canvas = UiAccess::Element(run.scene(), BuildingStats::kCanvasName);
    SceneObject* b = canvas->Get<BuildingStats>()->building();
    return b ? b->name() : std::string();
  };
  std::map<std::string, float> refused;
  Bot bot(seed);
  for (int frame = 0; frame < 30 * 1200 && city.outcome == LevelOutcome::Running; ++frame) {
    bot.Feed(run.game);
    std::string on = selected();
    acted.clear();
    run.game.Frame(kCityDt);
    for (const std::string& name : acted) {
      SceneObject* o = UiAccess::Element(run.scene(), name);
      if (!isAction(name) || !o || !run.scene().ui().IsShown(*o) || !o->Get<Button>()->interactable)
        continue;
      const std::string key = name + "@" + on;
      auto earlier = refused.find(key);
      ASSERT_FALSE(earlier != refused.end() && city.gold <= 2 * earlier->second + 100)
          << key << " pressed again after a refusal at gold " << earlier->second << " (now "
          << city.gold << ")";
      refused[key] = city.gold;
      ++refusals;
    }
  }
  EXPECT_NE(city.outcome, LevelOutcome::Running)
      << "seed " << seed << ": the level did not end in 20 minutes";
}

TEST(Bot, DoesNotPressAgainAnActionTheGameRefused) {
  int refusals = 0;
  for (std::uint64_t seed : {4, 5, 6, 8}) PlayWatchingRefusals(seed, refusals);
  EXPECT_GT(refusals, 0) << "no refusal met: the check proved nothing";
}

}  // namespace
}  // namespace mf::testing
