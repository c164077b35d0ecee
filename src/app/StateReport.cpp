#include "app/StateReport.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "city/Building.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "store/PrefKeys.h"
#include "ui/Tutorial.h"

namespace mf {

namespace {

const char* OutcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Won:
      return "won";
    case LevelOutcome::Lost:
      return "lost";
    default:
      return "running";
  }
}

}  // namespace

void StateReport::AfterFrame(Game& game) {
  if ((ended_ && !everyLevel_) || !game.scene()) return;
  SceneObject* internal = game.scene()->FindWithTag("Internal");
  const CityManager* city = internal ? internal->Get<CityManager>() : nullptr;
  // A run of one level ends with it, also when the player leaves it for the menu.
  if (!city && !everyLevel_ && generation_ != 0) ended_ = true;
  if (!city || !city->qsChecked) return;
  if (game.sceneGeneration() != generation_) {
    ended_ = false;
    levelLine_ = everyLevel_ ? LevelLine(game, *city) : "";
    // A new level (the first, or the real one after the calibration reloaded the city). The new
    // city may well stand where the old one stood in memory, so the scene's count tells them apart.
    generation_ = game.sceneGeneration();
    levelStart_ =
        game.clock.now - game.clock.deltaTime;  // the set-up ran in the level's first frame
    nextAt_ = every_;
  }
  float t = game.clock.now - levelStart_;
  if (ended_) return;
  if (city->outcome != LevelOutcome::Running) {
    PrintLine(*city, t);
    ended_ = true;
    return;
  }
  // A small allowance, so that summed frame deltas land on their interval.
  if (t + 1e-4f < nextAt_) return;
  PrintLine(*city, t);
  while (nextAt_ <= t + 1e-4f) nextAt_ += every_;
}

std::string StateReport::LevelLine(Game& game, const CityManager& city) {
  const Tutorial* tutorial = city.gameObject().Get<Tutorial>();
  if (tutorial && tutorial->tutorialLevel) return "level tutorial\n";
  return "level " + std::to_string(game.prefs.GetInt(PrefKeys::kCurrentMission) + 1) + "\n";
}

void StateReport::PrintLine(const CityManager& city, float t) {
  int infected = 0, zombies = 0;
  for (int kind = 0; kind < 8; ++kind) {
    for (const Building* b : city.KindList(kind)) {
      infected += int(b->infectedList.size());
      zombies += int(b->zombiesList.size());
    }
  }
  if (muted_) return;
  // A level's name goes out with its first line, so a level left before any has none.
  out_ << std::exchange(levelLine_, "");
  char time[32];
  std::snprintf(time, sizeof time, "%.1f", double(t));
  out_ << "t=" << time << " healthy=" << city.GetNonInfectedCountOverall()
       << " infected=" << infected << " zombies=" << zombies
       << " hordes=" << city.zombiesNotInBuildingCount << " gold=" << WholePartText(city.gold)
       << " cure=" << WholePartText(city.cure) << " blue=" << WholePartText(city.blue)
       << " outcome=" << OutcomeName(city.outcome) << "\n";
  out_.flush();
}

}  // namespace mf
