// Fuzz target: the saved-level reader. Any text reads as a saved level or gives a reason; a level
// that reads is written again and must read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/SavedLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto read = mf::SavedLevel::Read(text);
  auto* level = std::get_if<mf::SavedLevel>(&read);
  if (!level) return 0;
  std::string again =
      level->StartText() + level->FramesText(level->interfaceClock.frameCount, level->savedFrame);
  auto reread = mf::SavedLevel::Read(again);
  auto* second = std::get_if<mf::SavedLevel>(&reread);
  if (!second) std::abort();
  std::string third = second->StartText() +
                      second->FramesText(second->interfaceClock.frameCount, second->savedFrame);
  if (third != again) std::abort();
  return 0;
}
