#pragma once
// The interface of a frame as UiRenderer keeps it: a picture of the frame's size, premultiplied
// (colour times coverage, and the coverage), laid over the frame as one quad while it holds.

#include <cstdint>

namespace mf {

struct InterfacePicture {
  unsigned texture = 0;  // an OpenGL texture name
  int width = 0, height = 0;
  uint64_t version = 0;  // a number of its own in the process each time it is drawn again; never 0
};

}  // namespace mf
