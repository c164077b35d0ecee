#pragma once
// Runs a check once in each GL context the front end is written for, OpenGL 3.3 core and OpenGL
// ES 3.0, each current in a small hidden window. These tests need a display; `make test` gives one.

#include <functional>

namespace mf::testing {

bool HasDisplay();
// Calls `check` with each context current; a context that cannot be made is a test failure.
void InEachGlContext(const std::function<void()>& check);

}  // namespace mf::testing
