#include "frontend/RenderBenchmark.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>
#include "frontend/Gl.h"

#include "app/Application.h"
#include "frontend/AudioOutput.h"
#include "frontend/GameWindow.h"
#include "frontend/Renderer3D.h"
#include "frontend/UiRenderer.h"
#include "frontend/WindowDevice.h"
#include "menu/LevelParameters.h"
#include "platform/Renderers.h"
#include "scenes/SceneRegistry.h"
#include "streets/TowerGun.h"

namespace mf {

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kSquares = 10;
constexpr int kFigures = 2000;
constexpr int kTowers = 10;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 240;
constexpr float kDt = 1.0f / 30.0f;
constexpr float kFigureHeight = 4;
constexpr float kWalkSpeed = 8;

// A walker of the benchmark's horde: it walks along one street and turns back at the city's edge.
struct Walker {
  SceneObject* object;
  Vec3 direction;
};

// The sample at a share (0..1) of the sorted samples, in milliseconds: 0.5 is the median.
float PercentileMs(std::vector<float> samples, float share) {
  // The samples come by value because sorting reorders them; the caller's lists keep frame order.
  // The index is cut to a whole number and held inside the list: of 10 samples, share 0.5 takes
  // index 5, the sixth smallest, and share 1 gives 10, held to 9, the largest.
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[std::min(samples.size() - 1, size_t(share * float(samples.size())))] * 1000;
}

float MedianMs(const std::vector<float>& samples) { return PercentileMs(samples, 0.5f); }

// Peak resident size of this process in megabytes, from /proc.
long PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  // Goes through the file word by word until the label, whose next word is a count of kilobytes. A
  // file that cannot be read or lacks the label gives -1.
  while (status >> key) {
    long kb = 0;
    if (key == "VmHWM:" && status >> kb) return kb / 1024;
  }
  return -1;
}

std::vector<Walker> AddWalkers(Scene& scene, Random& random) {
  std::vector<Walker> walkers;
  const Material* skin = scene.materials.Find("zombieSkin");
  float extent = float(kSquares) * 60 - 30;
  for (int i = 0; i < kFigures; ++i) {
    SceneObject& o = scene.Create("BenchWalker");
    auto& renderer = o.Add<MeshRenderer>();
    renderer.mesh = MeshShape::Figure;
    renderer.material = skin;
    o.localScale = Vec3::One() * kFigureHeight;
    auto& animator = o.Add<Animator>();
    animator.SetBool("walk", true);
    animator.SetBool("attack", i % 10 == 0);
    float street = float(random.Range(0, kSquares + 1)) * 60 - 30;
    float along = random.Range(-30.0f, extent);
    bool northSouth = i % 2 == 0;
    Vec3 at = northSouth ? Vec3{street, 0, along} : Vec3{along, 0, street};
    Vec3 dir = northSouth ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    if (random.Range(0, 2) == 1) dir = -dir;
    o.SetPosition(at);
    o.SetRotation(Quat::LookRotation(dir));
    walkers.push_back({&o, dir});
  }
  return walkers;
}

void MoveWalkers(std::vector<Walker>& walkers) {
  float extent = float(kSquares) * 60 - 30;
  for (Walker& w : walkers) {
    Vec3 next = w.object->position() + w.direction * (kWalkSpeed * kDt);
    if (next.x < -30 || next.z < -30 || next.x > extent || next.z > extent) {
      w.direction = -w.direction;
      w.object->SetRotation(Quat::LookRotation(w.direction));
      continue;
    }
    w.object->SetPosition(next);
  }
}

// Ten towers beside the first buildings, their own logic switched off: the benchmark turns their
// gun heads to the nearest walker and fires them.
std::vector<SceneObject*> AddTowers(Scene& scene) {
  std::vector<SceneObject*> towers;
  const char* kinds[] = {"tower", "tower_flames", "tower_plazma"};
  for (int i = 0; i < kTowers; ++i) {
    const SceneObject* original = scene.FindWithTag(kinds[i % 3]);
    if (!original) continue;
    Vec3 at{float(i % kSquares) * 60 + 22, 0, float(i / kSquares * 3 + 1) * 60 - 22};
    SceneObject& tower = scene.Instantiate(*original, at, Quat::Identity());
    if (auto* gun = tower.Get<TowerGun>()) gun->enabled = false;
    towers.push_back(&tower);
  }
  return towers;
}

void FireTowers(const std::vector<SceneObject*>& towers, const std::vector<Walker>& walkers, GameContext& game) {
  for (SceneObject* tower : towers) {
    SceneObject* head = tower->FindChild("GunHead");
    if (!head) continue;
    const Walker* nearest = nullptr;
    float best = 1e9f;
    for (const Walker& w : walkers) {
      float d = Distance(w.object->position(), tower->position());
      if (d < best) best = d, nearest = &w;
    }
    if (nearest) head->LookAt(nearest->object->position() + Vec3{0, 2, 0});
    if (auto* shots = head->GetInChildren<ParticleEffect>()) {
      shots->loop = true;
      if (!shots->playing || game.clock.now - shots->startedAt > 0.25f) shots->Play();
    }
  }
}

}  // namespace

int RunRenderBenchmark(Options options) {
  auto folder = std::filesystem::temp_directory_path() / ("murkfield-bench-" + std::to_string(getpid()));
  options.dataDir = folder.string();
  options.scene = "city";
  options.level.reset();
  options.frames.reset();
  options.inputFile.clear();
  options.recordFile.clear();
  options.reportEvery.reset();
  options.fullscreen = false;

  GameWindow window;
  std::string error;
  if (!window.Open("Murkfield render benchmark", options.windowWidth, options.windowHeight, false, &error)) {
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

  // The heaviest level: a 10 x 10 city past its calibration, with no zombies of its own leaving
  // (the benchmark brings its own walkers, so the count stays fixed).
  game.prefs.SetInt("vir_QualityTested", 1);
  game.prefs.SetInt("vir_qsLevel", 2);
  LevelParameters level;
  level.squaresSize = kSquares;
  level.difficulty = 3;
  level.sendEnemyTimeDelayMin = level.sendEnemyTimeDelayMax = 100000;
  level.newSurvivalUnitTime = 100000;
  WriteLevelParameters(game.prefs, level);
  game.LoadSceneNow(kCityScene);
  for (int i = 0; i < kWarmUpFrames; ++i) app.StepFrame(kDt);
  Scene& scene = *game.scene();
  auto walkers = AddWalkers(scene, game.looks);
  auto towers = AddTowers(scene);
  int quality = 2;  // full resolution, no multisampling: what a mid-range machine runs
  Vec2 pixels = window.drawableSize();

  auto timeFrame = [&](auto&& draw) {
    auto start = WallClock::now();
    draw();
    window.Swap();
    glFinish();
    return std::chrono::duration<float>(WallClock::now() - start).count();
  };
  std::vector<float> empty, interfaceOnly, worldOnly, heavy, simulation;
  auto emptyFrame = [&] { renderer.Clear(scene.renderSettings.clearColor, pixels); };
  for (int i = 0; i < kMeasuredFrames / 4; ++i)
    interfaceOnly.push_back(timeFrame([&] {
      renderer.Clear(scene.renderSettings.clearColor, pixels);
      ui.Draw(scene, pixels);
    }));
  for (int i = 0; i < kMeasuredFrames / 4; ++i) {
    MoveWalkers(walkers);
    FireTowers(towers, walkers, game);
    app.StepFrame(kDt);
    worldOnly.push_back(timeFrame([&] { renderer.Draw(scene, game, pixels, quality, kDt); }));
  }
  // Empty and heavy frames take turns, so a change of the machine's load touches both alike.
  int redrawsBefore = renderer.stats().stillRedraws;
  for (int i = 0; i < kMeasuredFrames; ++i) {
    empty.push_back(timeFrame(emptyFrame));
    SDL_PumpEvents();
    auto simStart = WallClock::now();
    MoveWalkers(walkers);
    FireTowers(towers, walkers, game);
    app.StepFrame(kDt);
    simulation.push_back(std::chrono::duration<float>(WallClock::now() - simStart).count());
    heavy.push_back(timeFrame([&] {
      renderer.StartFrame(scene, game, pixels, quality);
      const InterfacePicture* interface = ui.Prepare(scene, pixels);
      if (!renderer.Draw(scene, game, pixels, quality, kDt, interface)) ui.Present(pixels);
    }));
  }
  const Renderer3D::Stats& stats = renderer.stats();
  float emptyMs = MedianMs(empty), sceneMs = MedianMs(heavy);
  std::printf("render: size=%dx%d quality=%d instances=%d draw_calls=%d particles=%d figures=%zu towers=%zu "
              "still_redraws=%d/%d\n",
              int(pixels.x), int(pixels.y), quality, stats.instances, stats.drawCalls, stats.particles,
              walkers.size(), towers.size(), stats.stillRedraws - redrawsBefore, kMeasuredFrames);
  // The still city is drawn again twice a second and when the view moves; those frames show in
  // the slowest tenth, not in the median.
  std::printf("render: scene_p90_ms=%.2f scene_max_ms=%.2f world_only_ms=%.2f interface_only_ms=%.2f "
              "simulation_ms=%.2f (not counted) peak_resident_mb=%ld\n",
              PercentileMs(heavy, 0.9f), PercentileMs(heavy, 1.0f), MedianMs(worldOnly), MedianMs(interfaceOnly),
              MedianMs(simulation), PeakResidentMb());
  std::printf("render: empty_ms=%.2f scene_ms=%.2f ratio=%.2f\n", emptyMs, sceneMs, emptyMs > 0 ? sceneMs / emptyMs : 0);
  std::fflush(stdout);
  ui.Shutdown();
  renderer.Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}

}  // namespace mf
