#include "frontend/WindowedRun.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "frontend/AudioOutput.h"
#include "frontend/FrameLoop.h"
#include "frontend/GameWindow.h"
#include "frontend/Gl.h"
#include "frontend/PlatformStore.h"
#include "frontend/Renderer3D.h"
#include "frontend/Screenshot.h"
#include "frontend/UiRenderer.h"
#include "frontend/WindowDevice.h"
#include "platform/Game.h"
#include "platform/TerminalText.h"

namespace mf {

namespace {

using WallClock = std::chrono::steady_clock;

constexpr float kLongestFrame = 0.1f;  // a stall (window drag, debugger) never jumps the game far
#ifndef __EMSCRIPTEN__
// How long the window stays up to say that progress could not be saved; closing it ends at once.
constexpr auto kLostProgressShown = std::chrono::seconds(4);
#endif

// The window, its two render passes and the sound, for one windowed run. It owns the
// application, so that in the browser the whole run outlives main().
class WindowedSession {
 public:
  explicit WindowedSession(std::unique_ptr<WindowedProgram> app)
      : owned_(std::move(app)), app_(*owned_) {}
  // Opens the window and prepares the application; 0, or the exit code of a failure.
  int Start();
  // One frame: input, game step, drawing. False once the run is over.
  bool Frame();
  // Sleeps until the next frame is due at the device's target rate (the display's rate when the
  // game asks for none); a screenshot run never waits.
  void Pace();
  // Closes everything; the run's exit code.
  int End();
  Game& game() { return app_.game(); }

 private:
  int Open();
  void Pump();
  void Draw(float dt);
  void SaveScreenshot(const std::filesystem::path& file);
  void SaveAskedScreenshot();
  // Keeps the window up a few seconds with the line that progress could not be saved.
  void ShowLostProgress();

  std::unique_ptr<WindowedProgram> owned_;
  WindowedProgram& app_;
  GameWindow window_;
  AudioOutput audio_;
  Renderer3D renderer_;
  UiRenderer ui_;
  bool uiReady_ = false;
  bool screenshotAsked_ = false;
  bool screenshotRun_ = false;
  std::optional<float> fixedDt_;
  WallClock::time_point last_{};  // when the last frame started
  WallClock::time_point deadline_{};
};

int WindowedSession::Open() {
  const WindowedRunOptions& o = app_.windowOptions();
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
      case GameWindow::Command::Quit:
        game.device.Quit();
        break;
      case GameWindow::Command::ToggleFullscreen:
        game.device.fullscreen = !game.device.fullscreen;
        break;
      case GameWindow::Command::Screenshot:
        screenshotAsked_ = true;
        break;
      case GameWindow::Command::Hidden:
        app_.SetHidden(true);
        break;
      case GameWindow::Command::Shown:
        app_.SetHidden(false);
        break;
      case GameWindow::Command::None:
        break;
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
  renderer_.Draw(*scene, game, pixels, game.device.qualityLevel, dt);
  if (uiReady_) ui_.Draw(*scene, pixels);
}

void WindowedSession::SaveScreenshot(const std::filesystem::path& file) {
  Vec2 pixels = window_.drawableSize();
  std::string error;
  if (Screenshot::Save(file, int(pixels.x), int(pixels.y), &error))
    std::cout << "saved screenshot " << TerminalText::Escaped(file.string()) << std::endl;
  else
    std::cerr << "murkfield: screenshot not saved: " << error << "\n";
}

void WindowedSession::Pace() {
  if (screenshotRun_) return;
  WallClock::time_point frameStart = last_;
  const Device& device = app_.game().device;
  int target = device.targetFrameRate > 0 ? device.targetFrameRate : device.refreshRate;
  if (target <= 0) return;
  auto period =
      std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1.0 / target));
  if (deadline_ == WallClock::time_point{} || WallClock::now() > deadline_ + period)
    deadline_ = frameStart;
  deadline_ += period;
  std::this_thread::sleep_until(deadline_);
}

int WindowedSession::Start() {
  if (int failed = Open()) return failed;
  auto device = std::make_unique<WindowDevice>(audio_);
  device->ReadDisplay(window_.handle());
  device->screenSize = window_.windowSize();
  if (int failed = app_.Prepare(std::move(device), OpenPlatformStore(), OpenPlatformSavedLevel(),
                                OpenPlatformLevelResults()))
    return failed;
  app_.game().device.fullscreen = app_.windowOptions().fullscreen || app_.SavedFullscreen();
  const WindowedRunOptions& o = app_.windowOptions();
  screenshotRun_ = !o.screenshotFile.empty();
  // A screenshot run steps a fixed delta as fast as it can, so frame N is the same every time.
  fixedDt_ = o.dt;
  if (screenshotRun_ && !fixedDt_) fixedDt_ = 1.0f / 30.0f;
  last_ = WallClock::now();
  return 0;
}

void WindowedSession::SaveAskedScreenshot() {
  screenshotAsked_ = false;
  std::string error;
  std::filesystem::path folder = app_.ScreenshotFolder(&error);
  if (error.empty())
    SaveScreenshot(Screenshot::NewFileIn(folder));
  else
    std::cerr << "murkfield: screenshot not saved: " << error << "\n";
}

bool WindowedSession::Frame() {
  auto frameStart = WallClock::now();
  float measured = std::chrono::duration<float>(frameStart - last_).count();
  last_ = frameStart;
  float dt = fixedDt_ ? *fixedDt_ : std::min(measured > 0 ? measured : 1.0f / 60.0f, kLongestFrame);
  Game& game = app_.game();
  Pump();
  app_.StepFrame(dt);
  audio_.SetVolume(game.device.audioVolume);
  Draw(dt);
  const WindowedRunOptions& o = app_.windowOptions();
  if (screenshotRun_ && game.interfaceClock.frameCount == *o.screenshotFrame) {
    SaveScreenshot(o.screenshotFile);
    return false;
  }
  if (screenshotAsked_) SaveAskedScreenshot();
  if (app_.Finished()) return false;
  window_.Swap();
  return true;
}

void WindowedSession::ShowLostProgress() {
  if (screenshotRun_ || !app_.ShowLostProgress()) return;
#ifndef __EMSCRIPTEN__  // a page cannot wait; the line stays on it
  const auto until = WallClock::now() + kLostProgressShown;
  while (WallClock::now() < until) {
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (window_.Translate(e).command == GameWindow::Command::Quit) return;
    Draw(0);
    window_.Swap();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
#endif
}

int WindowedSession::End() {
  app_.Finish();
  if (app_.progressLost()) ShowLostProgress();
  renderer_.Shutdown();
  if (uiReady_) ui_.Shutdown();
  audio_.Close();
  return app_.exitCode();
}

}  // namespace

int RunWindowed(std::unique_ptr<WindowedProgram> app) {
  auto session = std::make_shared<WindowedSession>(std::move(app));
  if (int failed = session->Start()) return failed;
  return RunFrameLoop({&session->game(), [session] { return session->Frame(); },
                       [session] { session->Pace(); }, [session] { return session->End(); }});
}

}  // namespace mf
