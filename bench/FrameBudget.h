#pragma once
// Times the measured loop of a frame benchmark twice over: in wall-clock time and in the CPU time
// of the calling thread (the game runs on one thread). Other programs on a loaded machine stretch
// the wall time of a frame, not the CPU time it takes, so the CPU figure is the one to compare
// between runs; the wall figure says what a player on this machine would have waited.
//
// Counters: frame_budget_pct (wall) and frame_budget_cpu_pct (CPU) are the share of a 60 fps
// frame (16.7 ms) that one frame takes; frame_cpu_us is one frame's CPU time in microseconds.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>

namespace mf {

class FrameBudget {
 public:
  FrameBudget() : wallStart_(std::chrono::steady_clock::now()), cpuStart_(ThreadCpuSeconds()) {}

  // Sets the counters for the frames run since construction, one per iteration of `state`.
  void Report(benchmark::State& state) const {
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart_;
    double cpu = ThreadCpuSeconds() - cpuStart_;
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    constexpr double kBudgetSeconds = 1.0 / 60.0;
    state.counters["frame_budget_pct"] = wall.count() / frames / kBudgetSeconds * 100;
    state.counters["frame_budget_cpu_pct"] = cpu / frames / kBudgetSeconds * 100;
    state.counters["frame_cpu_us"] = cpu / frames * 1e6;
  }

 private:
  static double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  }

  std::chrono::steady_clock::time_point wallStart_;
  double cpuStart_;
};

}  // namespace mf
