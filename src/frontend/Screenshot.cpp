/*
 * Copies the window's pixels back from OpenGL, turns them the right way up and opaque, and encodes
 * them as PNG with stb_image_write, whose implementation is compiled here. Saving needs the GL
 * context current on the calling thread, and leaves framebuffer 0 bound for reading and the pack
 * alignment at 1. Choosing a file name uses only the clock and the file system.
 */
#include "frontend/Screenshot.h"

#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include "frontend/Gl.h"

// The library is someone else's C code; its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace mf {

bool Screenshot::Save(const std::filesystem::path& file, int width, int height,
                      std::string* error) {
  if (width <= 0 || height <= 0) {
    *error = "the window has no pixels";
    return false;
  }
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom-up, PNG rows top-down; and the picture is opaque whatever alpha was drawn.
  size_t row = size_t(width) * 4;
  std::vector<unsigned char> flipped(pixels.size());
  // With height 3, output row 0 comes from GL row 2, row 1 from itself and row 2 from GL row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + size_t(y) * row, pixels.data() + size_t(height - 1 - y) * row,
                row);
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (file.has_parent_path()) {
    // The error-code overload does not throw; if the folder cannot be made, the PNG write below
    // fails and reports it.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  if (!stbi_write_png(file.string().c_str(), width, height, 4, flipped.data(), int(row))) {
    *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::filesystem::path Screenshot::NewFileIn(const std::filesystem::path& folder) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path file = folder / (std::string("murkfield-") + stamp + ".png");
  // Numbering starts at 2, so a second picture within the same second ends in "-2".
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = folder / (std::string("murkfield-") + stamp + "-" + std::to_string(n) + ".png");
  return file;
}

}  // namespace mf
