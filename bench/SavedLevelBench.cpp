// Saving the running level of a 10 x 10 city in mid-fight, as the game does it: a bot plays the
// level (its taps are the input a save keeps) on the real preferences file, and each iteration
// plays ten seconds of game time and then times one save of what those seconds added, a
// transaction in the file on disk. The start (every key of the store and the random states) is
// written once when the level begins and is not part of the measurement.
//
// Counters: save_ms is the mean time of one save, worst_save_ms the slowest, frame_budget_pct the
// mean save as a share of a 60 fps frame (16.7 ms), and worst_frame_ms the slowest game frame of
// the session, saves within frames (after a store write) included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "MidFightLevel.h"
#include "app/Application.h"
#include "app/PreferencesSetup.h"
#include "platform/SqlitePreferences.h"

namespace mf {
namespace {

constexpr float kFrame = 1.0f / 30;
// A little under the ten seconds after which the game saves by itself, so that each timed save
// writes the whole stretch.
constexpr int kFramesPerSave = 285;

std::filesystem::path ScratchFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "murkfield-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

void BM_SaveLevel(benchmark::State& state) {
  std::filesystem::path folder = ScratchFolder();
  {
    auto opened = SqlitePreferences::Open((folder / kPreferencesFileName).string());
    if (!opened.store) std::abort();
    kMidFightLevel.WriteTo(*opened.store);
    opened.store->SetInt("vir_tutorialCompleted", 1);
  }
  Options options;
  options.headless = true;
  options.saveLevel = true;
  options.dataDir = folder.string();
  options.assetsDir = MURKFIELD_DATA_DIR;
  options.scene = "city";
  options.seed = 7;
  options.bot = 7;
  Application app(options);
  if (app.Prepare() != 0) std::abort();
  for (int i = 0; i < kWarmUpFrames; ++i) app.StepFrame(kFrame);
  double total = 0, worst = 0, worstFrame = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerSave; ++i) {
      auto frameStart = std::chrono::steady_clock::now();
      app.StepFrame(kFrame);  // with the saves the bot's store writes bring
      std::chrono::duration<double> frame = std::chrono::steady_clock::now() - frameStart;
      worstFrame = std::max(worstFrame, frame.count());
    }
    auto start = std::chrono::steady_clock::now();
    app.Finish();  // the save made when the window closes, of the frames since the last one
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    total += spent.count();
    worst = std::max(worst, spent.count());
  }
  double mean = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["save_ms"] = mean * 1000;
  state.counters["worst_save_ms"] = worst * 1000;
  state.counters["worst_frame_ms"] = worstFrame * 1000;
  state.counters["frame_budget_pct"] = mean / (1.0 / 60.0) * 100.0;
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_SaveLevel)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mf
