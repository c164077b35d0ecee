#pragma once
// The windowed run: an SDL2 window with the OpenGL renderer drawing the program's scenes.

#include <memory>

#include "frontend/WindowedProgram.h"

namespace mf {

// Opens the window, prepares the program with the window's device and runs until it ends.
// Returns the exit code; 1 with one clear line when no window can be opened. In the browser it
// returns 0 once the first frame is due, and the page runs the frames from then on.
int RunWindowed(std::unique_ptr<WindowedProgram> app);

}  // namespace mf
