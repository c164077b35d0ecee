// One frame of a city level in mid-fight: a 10 x 10 campaign city at the hardest difficulty row,
// played for a minute and a half of game time before the measurement so that infected are
// turning, buildings are fighting and hordes are walking. One iteration is one game frame at 30
// frames per second; the fixed iteration count keeps every run measuring the same stretch of play.
//
// Counters: the frame budget in wall and CPU time (FrameBudget.h); healthy, infected and hordes
// describe the city when the measurement ends.
#include <benchmark/benchmark.h>

#include "FrameBudget.h"
#include "MidFightLevel.h"
#include "city/CityManager.h"
#include "platform/Game.h"
#include "scenes/SceneRegistry.h"

namespace mf {
namespace {

constexpr float kFrame = 1.0f / 30;

class MidFightCity {
 public:
  MidFightCity() {
    kMidFightLevel.WriteTo(prefs_);
    game_.random.Seed(7);
    RegisterScenes(game_, Assets{MURKFIELD_DATA_DIR});
    game_.LoadSceneNow(kCityScene);
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }

  void Frame() { game_.Frame(kFrame); }
  const CityManager& City() const {
    return *game_.scene()->FindWithTag("Internal")->Get<CityManager>();
  }

 private:
  MemoryPreferences prefs_;
  Device device_;
  Game game_{prefs_, device_};
};

void BM_CityFrame(benchmark::State& state) {
  MidFightCity city;
  FrameBudget budget;
  for (auto _ : state) city.Frame();
  budget.Report(state);
  const CityManager& c = city.City();
  state.counters["healthy"] = c.GetNonInfectedCountOverall();
  state.counters["infected"] = c.GetInfectedCountOverall();
  state.counters["hordes"] = c.zombiesNotInBuildingCount;
  if (c.outcome != LevelOutcome::Running)
    state.SkipWithError("the level ended before the measurement did");
}

BENCHMARK(BM_CityFrame)->Iterations(900);

}  // namespace
}  // namespace mf

// The one main of murkfield-bench, whose other benchmarks live beside this file.
BENCHMARK_MAIN();
