// Fuzz target: the interface layout loader. Any text either builds its elements or throws one
// LayoutError; nothing else may escape, and nothing may crash, however deep or odd the JSON.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Game.h"
#include "scenes/LayoutLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  mf::MemoryPreferences prefs;
  mf::Device device;
  mf::Game game(prefs, device);
  mf::Scene scene(game, 0);
  try {
    mf::LoadLayoutText(scene, text, "fuzz.json");
  } catch (const mf::LayoutError&) {
  }
  return 0;
}
