#include "web/PageQueries.h"

#include <emscripten.h>

#include <sstream>
#include <string>

#include "platform/Game.h"
#include "platform/UiDump.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* murkfield_shown_ui() {
  static std::string answer;
  mf::Game* game = mf::RunningGame();
  std::ostringstream out;
  if (game && game->scene()) mf::DumpUi(*game->scene(), out, game->device.screenSize);
  answer = out.str();
  return answer.c_str();
}
