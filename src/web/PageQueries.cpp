#include "web/PageQueries.h"

#include <emscripten.h>

#include <sstream>
#include <string>

#include "frontend/FontAtlas.h"
#include "frontend/FontFiles.h"
#include "frontend/TextLayout.h"
#include "platform/Game.h"
#include "platform/UiDump.h"
#include "platform/UiElements.h"
#include "platform/UiSystem.h"

namespace {

// The page's interface faces, opened once for measuring (the renderer keeps its own atlas).
const mf::FontAtlas& MeasuringFonts() {
  static mf::FontAtlas* fonts = [] {
    auto* atlas = new mf::FontAtlas(64, 64, 64);
    for (const mf::FontFileRef& ref : mf::FontFiles::InterfaceFaces())
      atlas->LoadFontFile(ref.path, ref.index);
    return atlas;
  }();
  return *fonts;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* murkfield_shown_ui() {
  static std::string answer;
  mf::Game* game = mf::RunningGame();
  std::ostringstream out;
  if (game && game->scene()) mf::DumpUi(*game->scene(), out, game->device.screenSize);
  answer = out.str();
  return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* murkfield_shown_text_sizes(int width, int height) {
  static std::string answer;
  mf::Game* game = mf::RunningGame();
  std::ostringstream out;
  if (game && game->scene()) {
    mf::TextLayout layout(MeasuringFonts());
    mf::Vec2 screen{float(width), float(height)};
    for (auto [element, rect, scale] : game->scene()->ui().ShownElements(screen)) {
      const auto* text = element->Get<mf::Text>();
      if (!text || text->text.empty() || text->color.a <= 0) continue;
      mf::LaidOutText laid = layout.Layout(mf::DecodeUtf8(text->text), {rect.width, rect.height},
                                           text->fontSize * scale, text->align, text->wrap);
      out << element->name() << '\t' << laid.pixelSize << '\n';
    }
  }
  answer = out.str();
  return answer.c_str();
}
