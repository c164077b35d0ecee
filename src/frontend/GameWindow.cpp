#include "frontend/GameWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "frontend/Gl.h"
#include "frontend/LeakCheck.h"

namespace mf {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_F11:
      return Key::Fullscreen;
    case SDLK_F12:
      return Key::Screenshot;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_1:
    case SDLK_KP_1:
      return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2:
      return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3:
      return Key::Digit3;
    case SDLK_F1:
      return Key::Help;
    case SDLK_TAB:
      return Key::NextThreat;
    default:
      return std::nullopt;
  }
}

InputEvent Event(InputEvent::Kind kind, Vec2 at = {}, int finger = 0) {
  InputEvent e;
  e.kind = kind;
  e.position = at;
  e.fingerId = finger;
  return e;
}

// The video driver SDL picked when it is one that shows nothing and the user did not name it in
// SDL_VIDEODRIVER; empty otherwise. Without a display SDL falls back to such a driver, and the
// game would then run unseen until killed.
std::string BlindDriverNobodyAskedFor() {
  const char* current = SDL_GetCurrentVideoDriver();
  // No current driver means video is not running, so there is nothing to object to.
  if (!current) return {};
  std::string driver = current;
  if (driver != "offscreen" && driver != "dummy") return {};
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // The variable may hold a list, so the driver's name is searched for within it: "x11,dummy"
  // counts as having asked for dummy.
  if (asked && std::string(asked).find(driver) != std::string::npos) return {};
  return driver;
}

}  // namespace

GameWindow::~GameWindow() { Close(); }

bool GameWindow::Open(const std::string& title, int width, int height, bool fullscreen,
                      std::string* error) {
  // Touches arrive as touches and the mouse as the mouse; SDL must not copy one into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Keeps SDL from asking an X11 window manager to switch its compositor off for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  // Set before any later step can fail, so that Close knows to shut SDL down.
  sdlStarted_ = true;
  if (std::string blind = BlindDriverNobodyAskedFor(); !blind.empty()) {
    *error = "no display to show it on (SDL fell back to its '" + blind +
             "' video driver, which shows nothing; set SDL_VIDEODRIVER=" + blind +
             " to run on it anyway)";
    Close();
    return false;
  }
  // These attributes must be set before the window is created, since SDL picks the window's pixel
  // format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl::kContext.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl::kContext.minor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gl::kContext.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) {
    *error = SDL_GetError();
    Close();
    return false;
  }
  // Remembered even when opening in full screen, so that the first toggle has a windowed size to
  // go back to.
  windowedWidth_ = width;
  windowedHeight_ = height;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    *error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    // The message is copied before Close, whose own SDL calls could replace SDL's last error.
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(0);  // the loop keeps to the target rate itself
  return true;
}

// Tears down in reverse order of Open: context, window, then SDL. Each part is checked and then
// reset, so it works after a partly failed Open, and a second call, such as the destructor's after
// an explicit Close, does nothing.
void GameWindow::Close() {
  if (sdlStarted_) KeepLoadedLibraries();  // so that the leak check still knows their names
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

bool GameWindow::IsFullscreen() const {
  // SDL's desktop full-screen flag includes the bit of SDL_WINDOW_FULLSCREEN, so this test covers
  // both kinds of full screen.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN);
}

void GameWindow::ToggleFullscreen() {
  if (!IsFullscreen()) {
    // The size is read before the switch, because afterwards SDL would report the full-screen
    // size.
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window_, 0);
  // Without a window manager nothing restores the old size, so the window does it itself.
  if (windowedWidth_ > 0 && windowedHeight_ > 0) {
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

// The size in the units SDL reports mouse positions in. On a high-DPI display it can be smaller
// than drawableSize(), so the two must not be mixed.
Vec2 GameWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {float(w), float(h)};
}

// The size of the framebuffer in real pixels, the one that matters for drawing.
Vec2 GameWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {float(w), float(h)};
}

void GameWindow::Swap() { SDL_GL_SwapWindow(window_); }

GameWindow::Translated GameWindow::Translate(const SDL_Event& e) const {
  using K = InputEvent::Kind;
  Translated out;
  switch (e.type) {
    case SDL_QUIT:
      out.command = Command::Quit;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        out.command = Command::Hidden;
      if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
        out.command = Command::Shown;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key makes the system repeat its press; only the first press and the release go
      // through.
      if (e.key.repeat) break;
      auto key = KeyOf(e.key.keysym.sym);
      if (!key) break;
      bool down = e.type == SDL_KEYDOWN;
      InputEvent in = Event(down ? K::KeyDown : K::KeyUp);
      in.key = *key;
      out.input = in;
      // The command comes with the press alone, so one tap toggles once. The key event is still
      // delivered beside it.
      if (down && *key == Key::Fullscreen) out.command = Command::ToggleFullscreen;
      if (down && *key == Key::Screenshot) out.command = Command::Screenshot;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events that SDL made from a touch are skipped, since the finger events below already
      // report that touch. Buttons other than the left are ignored.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      out.input = Event(e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp,
                        {float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      out.input = Event(K::MouseMove, {float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
      // A purely sideways scroll has a y of 0 and gives no event.
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
      InputEvent in = Event(K::Wheel);
      // With flipped ("natural") scrolling SDL reports the opposite sign, so -1 becomes 1 and a
      // wheel value means the same on either setting.
      in.wheel = float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      out.input = in;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to the space the
      // mouse uses: 0.5 across a window 1280 wide is 640. The window size is right here, not the
      // drawable size.
      Vec2 size = windowSize();
      K kind = e.type == SDL_FINGERDOWN ? K::TouchDown
               : e.type == SDL_FINGERUP ? K::TouchUp
                                        : K::TouchMove;
      // SDL's finger ids are 64 bits wide; the mask keeps the low 31, so the id fits an int and is
      // never negative. For example, 0x100000005 becomes 5.
      out.input = Event(kind, {e.tfinger.x * size.x, e.tfinger.y * size.y},
                        int(e.tfinger.fingerId & 0x7fffffff));
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace mf
