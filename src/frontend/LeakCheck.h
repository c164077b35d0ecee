#pragma once
// The leak check of the sanitizer build, for runs with a window. The desktop libraries (the X
// client, D-Bus, fontconfig, the sound servers' clients and Mesa's drivers) keep memory until the
// process ends, on purpose; the check leaves their allocations out by library name, so that a leak
// of the game's own still fails the run. SDL unloads the libraries it loaded when it quits, after
// which a leak's frames no longer carry a library name: KeepLoadedLibraries() holds every loaded
// library in memory to the end of the process. Both do nothing in a build without the sanitizer.

namespace mf {

// Call before the window system shuts down (SDL_Quit).
void KeepLoadedLibraries();

}  // namespace mf
