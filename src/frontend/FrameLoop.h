#pragma once
// Runs the window's frames: a plain loop on the desktop; in the browser, one frame per animation
// frame of the page, with nothing of the run left on the stack between frames.

#include <functional>

namespace mf {

class Game;

struct FrameLoop {
  Game* game = nullptr;         // the running game, which the page may ask what it shows
  std::function<bool()> frame;  // draws one frame; false once the run is over
  std::function<void()> pace;   // waits until the next frame is due (the page has its own timing)
  std::function<int()> finish;  // ends the run and gives its exit code
};

// On the desktop returns the exit code when the run is over. In the browser it returns at once
// and the page goes on calling `loop.frame`.
int RunFrameLoop(FrameLoop loop);

}  // namespace mf
