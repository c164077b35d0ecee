#pragma once
// The interface of a frame as UiRenderer keeps it: a picture of the frame's size, premultiplied
// (colour times coverage, and the coverage). The 3D pass may lay it into its own cached picture
// and put it back over what it draws each frame, instead of the interface pass laying it over the
// whole frame once more.

#include <cstdint>

namespace mf {

struct InterfacePicture {
  unsigned texture = 0;  // an OpenGL texture name
  int width = 0, height = 0;
  uint64_t version = 0;  // a number of its own in the process each time it is drawn again; never 0
};

}  // namespace mf
