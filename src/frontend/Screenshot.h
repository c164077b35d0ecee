#pragma once
// Saves what the window shows (the default framebuffer, after the 3D and 2D passes) as a PNG.

#include <filesystem>
#include <string>

namespace mf {

class Screenshot {
 public:
  // Reads `width` x `height` pixels of the current default framebuffer and writes them to `file`.
  // False with a one-line reason when the file cannot be written.
  static bool Save(const std::filesystem::path& file, int width, int height, std::string* error);
  // A fresh file name in `folder`: "murkfield-YYYYMMDD-HHMMSS.png", with a number added when taken.
  static std::filesystem::path NewFileIn(const std::filesystem::path& folder);
};

}  // namespace mf
