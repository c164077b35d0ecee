// Fuzz target: the input-script reader. Any text either parses or gives one error naming a line;
// a parsed script is then fed into a small scene frame by frame, so that its events are queued
// and carried out (clicks on missing elements give errors, never crashes).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Game.h"
#include "platform/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = mf::InputScript::Parse(text);
  auto* script = std::get_if<mf::InputScript>(&parsed);
  if (!script) return 0;
  mf::MemoryPreferences prefs;
  mf::Device device;
  mf::Game game(prefs, device);
  game.RegisterScene(0, [](mf::Scene& scene) { scene.Create("Canvas"); });
  game.LoadSceneNow(0);
  for (int frame = 0; frame < 200 && !script->Done(); ++frame) {
    if (script->Feed(game)) break;
    game.Frame(1.0f / 30);
  }
  return 0;
}
