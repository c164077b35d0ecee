#pragma once
// The windowed run: an SDL2 window with the OpenGL renderer drawing the application's scenes.

namespace mf {

class Application;

// Opens the window, prepares the application with the window's device and runs until it ends.
// Returns the exit code; 1 with one clear line when no window can be opened.
int RunWindowed(Application& app);

}  // namespace mf
