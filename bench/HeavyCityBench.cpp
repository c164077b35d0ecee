// The heaviest city the game plays: a 10 x 10 level with both dispatch delays 0, so that every
// building tests for dispatch in every frame, nearly every building taken by its zombies and
// sending hordes, towers on the ten buildings still held by humans, and H hordes walking the
// streets toward them. One benchmark iteration is one game frame at 30 frames per second.
//
// Counters: the frame budget in wall and CPU time (FrameBudget.h); hordes is the number of hordes
// in the streets when the measurement ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "FrameBudget.h"
#include "LevelSetup.h"
#include "city/Building.h"
#include "city/BuildingKind.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "scenes/SceneRegistry.h"
#include "streets/EnemyZidinys.h"

namespace mf {
namespace {

constexpr int kFortified = 10;
constexpr int kHordeLimit = 20;  // hordes of one building in the streets
constexpr float kFrame = 1.0f / 30;

class HeavyCity {
 public:
  explicit HeavyCity(int hordes) {
    testing::LevelSetup{.squaresSize = 10,
                        .difficulty = 5,
                        .delayMin = 0,
                        .delayMax = 0,
                        .survivorTime = 8,
                        .gold = 0,
                        .cure = 0,
                        .blue = 0}
        .WriteTo(prefs_);
    game_.random.Seed(3);
    RegisterScenes(game_, Assets{MURKFIELD_DATA_DIR});
    game_.LoadSceneNow(kCityScene);
    game_.Frame(kFrame);  // the level's set-up
    TakeTheCity();
    SendHordes(hordes);
    game_.Frame(kFrame);  // the towers start and fill their ranges
  }

  void Frame() { game_.Frame(kFrame); }
  int HordesInStreets() { return City().zombiesNotInBuildingCount; }

 private:
  CityManager& City() { return *game_.scene()->FindWithTag("Internal")->Get<CityManager>(); }

  std::vector<Building*> AllBuildings() {
    std::vector<Building*> all;
    for (int kind = 0; kind < kBuildingKindCount; ++kind)
      for (Building* b : City().KindList(kind)) all.push_back(b);
    return all;
  }

  // Ten buildings keep their people and get towers; every other one is the zombies'.
  void TakeTheCity() {
    std::vector<Building*> all = AllBuildings();
    for (size_t k = 0; k < all.size(); ++k) {
      Building& b = *all[k];
      if (k % (all.size() / kFortified) == 0 && int(held_.size()) < kFortified) {
        b.citizensList.assign(50, 1.0f);
        b.BuildTower();
        held_.push_back(&b);
        continue;
      }
      b.citizensList.clear();
      b.policemanList.clear();
      b.militaryList.clear();
      b.infectedList.clear();
      b.zombiesList.assign(60, 1.0f);
      taken_.push_back(&b);
    }
  }

  // Hordes from the taken buildings in turn, each toward a fortified building. Every taken
  // building then stands at its limit of hordes in the streets, so that the street population
  // stays at H while each of them still runs its dispatch test in every frame.
  void SendHordes(int hordes) {
    for (int h = 0; h < hordes; ++h) {
      Building& from = *taken_[h % taken_.size()];
      Building& to = *held_[h % held_.size()];
      from.sentZombies += 1;
      from.MoveZombie(1, to.gameObject().name());
    }
    for (Building* b : taken_) b->sentZombies = std::max(b->sentZombies, kHordeLimit);
  }

  MemoryPreferences prefs_;
  Device device_;
  Game game_{prefs_, device_};
  std::vector<Building*> held_, taken_;
};

void BM_HeavyCityFrame(benchmark::State& state) {
  HeavyCity city(int(state.range(0)));
  FrameBudget budget;
  for (auto _ : state) city.Frame();
  budget.Report(state);
  state.counters["hordes"] = city.HordesInStreets();
}

BENCHMARK(BM_HeavyCityFrame)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(600);

}  // namespace
}  // namespace mf
