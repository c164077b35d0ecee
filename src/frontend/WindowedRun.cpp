#include "frontend/WindowedRun.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>

#include "app/Application.h"
#include "app/PreferencesSetup.h"
#include "frontend/AudioOutput.h"
#include "frontend/GameWindow.h"
#include "frontend/RenderBenchmark.h"
#include "frontend/Renderer3D.h"
#include "frontend/Screenshot.h"
#include "frontend/UiRenderer.h"
#include "frontend/WindowDevice.h"
#include "store/PrefKeys.h"
#include "ui/ControlInput.h"

namespace mf {

namespace {

using WallClock = std::chrono::steady_clock;

constexpr float kLongestFrame = 0.1f;  // a stall (window drag, debugger) never jumps the game far

// The window, its two render passes and the sound, for one windowed run.
class WindowedSession {
 public:
  explicit WindowedSession(Application& app) : app_(app) {}
  int Run();

 private:
  int Open();
  void Pump();
  void Draw(float dt);
  void SaveScreenshot(const std::filesystem::path& file);
  void Pace(WallClock::time_point frameStart);

  Application& app_;
  GameWindow window_;
  AudioOutput audio_;
  Renderer3D renderer_;
  UiRenderer ui_;
  bool uiReady_ = false;
  bool screenshotAsked_ = false;
  WallClock::time_point deadline_{};
};

int WindowedSession::Open() {
  const Options& o = app_.options();
  std::string error;
  if (!window_.Open("Murkfield", o.windowWidth, o.windowHeight, o.fullscreen, &error)) {
    std::cerr << "murkfield: cannot open a window: " << error << "\n";
    return 1;
  }
  if (!renderer_.Init(&error)) {
    std::cerr << "murkfield: cannot draw in the window: " << error << "\n";
    return 1;
  }
  uiReady_ = ui_.Init(&error);
  if (!uiReady_) std::cerr << "murkfield: the interface will not be drawn: " << error << "\n";
  audio_.Open();
  return 0;
}

void WindowedSession::Pump() {
  Game& game = app_.game();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    auto translated = window_.Translate(e);
    if (translated.input) game.input.Queue(*translated.input);
    switch (translated.command) {
      case GameWindow::Command::Quit: game.device.Quit(); break;
      case GameWindow::Command::ToggleFullscreen: game.device.fullscreen = !game.device.fullscreen; break;
      case GameWindow::Command::Screenshot: screenshotAsked_ = true; break;
      case GameWindow::Command::None: break;
    }
  }
  // The window follows the device's full-screen flag, which F11 and the settings switch.
  if (game.device.fullscreen != window_.IsFullscreen()) window_.ToggleFullscreen();
  game.device.screenSize = window_.windowSize();
}

void WindowedSession::Draw(float dt) {
  Game& game = app_.game();
  Vec2 pixels = window_.drawableSize();
  Scene* scene = game.scene();
  if (!scene) {
    renderer_.Clear({0, 0, 0}, pixels);
    return;
  }
  renderer_.StartFrame(*scene, game, pixels, game.device.qualityLevel);
  const InterfacePicture* interface = uiReady_ ? ui_.Prepare(*scene, pixels) : nullptr;
  bool interfaceShown = renderer_.Draw(*scene, game, pixels, game.device.qualityLevel, dt, interface);
  if (uiReady_ && !interfaceShown) ui_.Present(pixels);
}

void WindowedSession::SaveScreenshot(const std::filesystem::path& file) {
  Vec2 pixels = window_.drawableSize();
  std::string error;
  if (Screenshot::Save(file, int(pixels.x), int(pixels.y), &error)) std::cout << "saved screenshot " << file.string() << std::endl;
  else std::cerr << "murkfield: screenshot not saved: " << error << "\n";
}

// Sleeps until the next frame is due at the device's target rate (the display's rate when the
// game asks for none).
void WindowedSession::Pace(WallClock::time_point frameStart) {
  const Device& device = app_.game().device;
  int target = device.targetFrameRate > 0 ? device.targetFrameRate : device.refreshRate;
  if (target <= 0) return;
  auto period = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1.0 / target));
  if (deadline_ == WallClock::time_point{} || WallClock::now() > deadline_ + period) deadline_ = frameStart;
  deadline_ += period;
  std::this_thread::sleep_until(deadline_);
}

int WindowedSession::Run() {
  if (int failed = Open()) return failed;
  auto device = std::make_unique<WindowDevice>(audio_);
  device->ReadDisplay(window_.handle());
  device->screenSize = window_.windowSize();
  if (int failed = app_.Prepare(std::move(device))) return failed;
  app_.game().device.fullscreen =
      app_.options().fullscreen || PrefKeys::ReadSetting(app_.game().prefs, PrefKeys::kFullscreen) == 1;

  const Options& o = app_.options();
  bool screenshotRun = !o.screenshotFile.empty();
  // A screenshot run steps a fixed delta as fast as it can, so frame N is the same every time.
  std::optional<float> fixedDt = o.dt;
  if (screenshotRun && !fixedDt) fixedDt = 1.0f / 30.0f;
  Game& game = app_.game();
  auto last = WallClock::now();
  while (true) {
    auto frameStart = WallClock::now();
    float measured = std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    float dt = fixedDt ? *fixedDt : std::min(measured > 0 ? measured : 1.0f / 60.0f, kLongestFrame);
    Pump();
    app_.StepFrame(dt);
    audio_.SetVolume(game.device.audioVolume);
    Draw(dt);
    if (screenshotRun && game.interfaceClock.frameCount == *o.screenshotFrame) {
      SaveScreenshot(o.screenshotFile);
      break;
    }
    if (screenshotAsked_) {
      screenshotAsked_ = false;
      DataFolder folder = ResolveDataFolder(o.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
      if (folder.error.empty()) SaveScreenshot(Screenshot::NewFileIn(folder.path));
      else std::cerr << "murkfield: screenshot not saved: " << folder.error << "\n";
    }
    if (app_.Finished()) break;
    window_.Swap();
    if (!screenshotRun) Pace(frameStart);
  }
  app_.Finish();
  renderer_.Shutdown();
  if (uiReady_) ui_.Shutdown();
  audio_.Close();
  return app_.exitCode();
}

}  // namespace

int RunWindowed(Application& app) {
  ControlInput::logSelections = app.options().verbose;
  if (app.options().benchRender) return RunRenderBenchmark(app.options());
  WindowedSession session(app);
  return session.Run();
}

}  // namespace mf
