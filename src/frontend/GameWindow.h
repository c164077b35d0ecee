#pragma once
// The SDL2 window with its OpenGL 3.3 core context: opening (windowed at a size, or full screen),
// toggling full screen, the drawable size, swapping, and turning SDL's mouse, touch, wheel and key
// events into the platform's input events. Window coordinates are pixels with a top-left origin,
// the same space the UI system and the camera's screen ray use.

#include <functional>
#include <optional>
#include <string>

#include "platform/Input.h"
#include "platform/Math.h"

struct SDL_Window;
union SDL_Event;

namespace mf {

class GameWindow {
 public:
  // What the window loop does with an event beside queueing input.
  // Hidden and Shown: the window was minimised or the page put in the background, and back.
  enum class Command { None, Quit, ToggleFullscreen, Screenshot, Hidden, Shown };

  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window and its context; false with a one-line reason.
  bool Open(const std::string& title, int width, int height, bool fullscreen, std::string* error);
  bool IsFullscreen() const;
  void Close();
  void ToggleFullscreen();
  SDL_Window* handle() const { return window_; }
  Vec2 windowSize() const;
  Vec2 drawableSize() const;
  void Swap();

  // Input events for an SDL event (none for events the game does not take), and the window
  // command it carries.
  struct Translated {
    std::optional<InputEvent> input;
    Command command = Command::None;
  };
  Translated Translate(const SDL_Event& event) const;

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdlStarted_ = false;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size to come back to from full screen
};

}  // namespace mf
