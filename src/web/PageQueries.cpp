#include "web/PageQueries.h"

#include <emscripten.h>

#include <sstream>
#include <string>

#include "city/BuildingKind.h"
#include "frontend/FontAtlas.h"
#include "frontend/FontFiles.h"
#include "frontend/TextLayout.h"
#include "platform/Camera.h"
#include "platform/Game.h"
#include "platform/Scene.h"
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
  // Static so that the returned pointer outlives the call; the next call replaces the text.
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

extern "C" EMSCRIPTEN_KEEPALIVE const char* murkfield_empty_lots() {
  static std::string answer;
  mf::Game* game = mf::RunningGame();
  std::ostringstream out;
  const mf::SceneObject* eye =
      game && game->scene() ? game->scene()->FindWithTag("MainCamera") : nullptr;
  if (const mf::Camera* camera = eye ? eye->Get<mf::Camera>() : nullptr) {
    const mf::Vec2 screen = game->device.screenSize;
    for (const mf::SceneObject* lot : game->scene()->FindAllWithTag(mf::kEmptyLot.tag)) {
      const mf::Vec3 p = camera->WorldToScreenPoint(lot->position(), screen);
      if (p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y)
        out << p.x << ' ' << p.y << '\n';
    }
  }
  answer = out.str();
  return answer.c_str();
}
