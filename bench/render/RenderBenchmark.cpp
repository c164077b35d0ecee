#include "render/RenderBenchmark.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "frontend/AudioOutput.h"
#include "frontend/GameWindow.h"
#include "frontend/Gl.h"
#include "frontend/Renderer3D.h"
#include "frontend/UiRenderer.h"
#include "frontend/WindowDevice.h"
#include "render/HeavyRenderScene.h"
#include "render/RenderSession.h"
#include "scenes/SceneRegistry.h"

namespace mf {

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kSettleFrames = 30;  // the city's set-up, before the walkers come
constexpr int kWarmUpFrames = 10;  // drawn, not counted: the driver compiles its states here
constexpr float kDt = 1.0f / 30.0f;

// The sample at a share (0..1) of the sorted samples, in milliseconds: 0.5 is the median.
float PercentileMs(std::vector<float> samples, float share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[std::min(samples.size() - 1, size_t(share * float(samples.size())))] * 1000;
}

float MedianMs(const std::vector<float>& samples) { return PercentileMs(samples, 0.5f); }

// Peak resident size of this process in megabytes, from /proc.
long PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long kb = 0;
    if (key == "VmHWM:" && status >> kb) return kb / 1024;
  }
  return -1;
}

float CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return float(t.tv_sec) + float(t.tv_nsec) * 1e-9f;
}

// What one frame took by each of the three clocks, in seconds: the wall clock (what the player
// waits), the CPU time of the calling thread (where a software rasteriser shades vertices and
// bins triangles: the critical path) and that of the whole process (the rasteriser's own threads
// too). Other programs on the machine stretch the first, hardly the other two.
struct FrameTimes {
  float wall = 0, mainCpu = 0, processCpu = 0;
};

float Ratio(float ms, float baseMs) { return baseMs > 0 ? ms / baseMs : 0; }

// The options of the benchmark's own run: the city, in a store of its own.
Options BenchmarkOptions(Options options, const std::filesystem::path& folder) {
  options.dataDir = folder.string();
  options.scene = "city";
  options.level.reset();
  options.frames.reset();
  options.inputFile.clear();
  options.recordFile.clear();
  options.reportEvery.reset();
  options.fullscreen = false;
  return options;
}

// One clock's samples of the session, by phase, and of the empty frames taken in turn with them.
struct Samples {
  std::vector<float> empty, all, moving;
  std::vector<std::vector<float>> byPhase =
      std::vector<std::vector<float>>(RenderSession::Phases().size());

  void AddEmpty(float seconds) { empty.push_back(seconds); }
  void AddScene(size_t phase, float seconds) {
    all.push_back(seconds);
    byPhase[phase].push_back(seconds);
    if (phase > 0) moving.push_back(seconds);
  }
};

// The same frames by each clock of FrameTimes.
struct Measurements {
  Samples wall, mainCpu, processCpu;

  void AddEmpty(const FrameTimes& t) {
    wall.AddEmpty(t.wall);
    mainCpu.AddEmpty(t.mainCpu);
    processCpu.AddEmpty(t.processCpu);
  }
  void AddScene(size_t phase, const FrameTimes& t) {
    wall.AddScene(phase, t.wall);
    mainCpu.AddScene(phase, t.mainCpu);
    processCpu.AddScene(phase, t.processCpu);
  }
};

// The summary of one clock's samples, after `prefix`.
void PrintSummary(const char* prefix, const Samples& s) {
  float emptyMs = MedianMs(s.empty);
  float stillMs = MedianMs(s.byPhase[0]), movingMs = PercentileMs(s.moving, 0.95f);
  float worstMs = PercentileMs(s.all, 1);
  std::printf(
      "render: %sempty_ms=%.2f still_p50=%.2f moving_p95=%.2f worst=%.2f ratio_still=%.2f "
      "ratio_moving=%.2f ratio_worst=%.2f\n",
      prefix, emptyMs, stillMs, movingMs, worstMs, Ratio(stillMs, emptyMs),
      Ratio(movingMs, emptyMs), Ratio(worstMs, MedianMs(s.all)));
}

void Report(const Measurements& m, const Renderer3D::Stats& stats, Vec2 pixels, int quality,
            const HeavyRenderScene& heavy) {
  const Samples& wall = m.wall;
  float emptyMs = MedianMs(wall.empty);
  std::printf(
      "render: size=%dx%d quality=%d instances=%d far_figures=%d culled=%d draw_calls=%d "
      "particles=%d "
      "figures=%d towers=%d peak_resident_mb=%ld main_thread_cpu_ms=%.2f\n",
      int(pixels.x), int(pixels.y), quality, stats.instances, stats.farFigures, stats.culled,
      stats.drawCalls, stats.particles, heavy.figures(), heavy.towers(), PeakResidentMb(),
      MedianMs(m.mainCpu.all));
  for (size_t i = 0; i < wall.byPhase.size(); ++i) {
    const std::vector<float>& times = wall.byPhase[i];
    std::printf(
        "render: phase=%s frames=%zu median=%.2f p95=%.2f worst=%.2f (times the empty median; "
        "median_ms=%.2f main_cpu_ms=%.2f)\n",
        RenderSession::Phases()[i].name, times.size(), Ratio(MedianMs(times), emptyMs),
        Ratio(PercentileMs(times, 0.95f), emptyMs), Ratio(PercentileMs(times, 1), emptyMs),
        MedianMs(times), MedianMs(m.mainCpu.byPhase[i]));
  }
  PrintSummary("clock=main_cpu ", m.mainCpu);
  PrintSummary("clock=process_cpu ", m.processCpu);
  PrintSummary("", wall);
  std::fflush(stdout);
}

}  // namespace

int RunRenderBenchmark(Options options) {
  auto folder =
      std::filesystem::temp_directory_path() / ("murkfield-bench-" + std::to_string(getpid()));
  options = BenchmarkOptions(options, folder);
  int quality = options.benchQuality;

  GameWindow window;
  std::string error;
  if (!window.Open("Murkfield render benchmark", options.windowWidth, options.windowHeight, false,
                   &error)) {
    std::cerr << "murkfield: cannot open a window: " << error << "\n";
    return 1;
  }
  Renderer3D renderer;
  UiRenderer ui;
  if (!renderer.Init(&error) || !ui.Init(&error)) {
    std::cerr << "murkfield: cannot draw in the window: " << error << "\n";
    return 1;
  }
  AudioOutput silent;  // never opened: the benchmark makes no sound
  Application app(options);
  auto device = std::make_unique<WindowDevice>(silent);
  device->screenSize = window.windowSize();
  if (int failed = app.Prepare(std::move(device))) return failed;
  Game& game = app.game();
  HeavyRenderScene::WriteLevel(game, quality);
  game.LoadSceneNow(kCityScene);
  for (int i = 0; i < kSettleFrames; ++i) app.StepFrame(kDt);
  HeavyRenderScene heavy(game);
  Vec2 pixels = window.drawableSize();

  auto timeFrame = [&](auto&& draw) {
    auto start = WallClock::now();
    float mainStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    float processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    draw();
    window.Swap();
    glFinish();
    return FrameTimes{std::chrono::duration<float>(WallClock::now() - start).count(),
                      CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainStart,
                      CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart};
  };
  auto sceneFrame = [&] {
    renderer.Draw(*game.scene(), game, pixels, quality, kDt);
    ui.Draw(*game.scene(), pixels);
  };
  auto emptyFrame = [&] { renderer.Clear(game.scene()->renderSettings.clearColor, pixels); };
  for (int i = 0; i < kWarmUpFrames; ++i) timeFrame(sceneFrame);

  Measurements m;
  RenderSession session(game);
  int exitCode = 0;
  while (!session.Done()) {
    m.AddEmpty(timeFrame(emptyFrame));
    SDL_PumpEvents();
    size_t phase = session.phaseIndex();
    if (auto failed = session.BeforeFrame()) {
      std::cerr << "murkfield: the render session cannot be played: " << *failed << "\n";
      exitCode = 3;
      break;
    }
    heavy.Step(kDt);
    app.StepFrame(kDt);
    session.AfterFrame();
    m.AddScene(phase, timeFrame(sceneFrame));
  }
  if (exitCode == 0) Report(m, renderer.stats(), pixels, quality, heavy);
  ui.Shutdown();
  renderer.Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return exitCode;
}

}  // namespace mf
