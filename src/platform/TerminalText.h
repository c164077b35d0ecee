#pragma once
// Text from outside the program (the store's keys and texts, file names, command-line words,
// script lines) made safe to print on a terminal: every control character is written as an
// escape, so that no stored text can move the cursor, retitle the window, clear the screen or
// start a line of its own that looks like one of the game's messages.

#include <string>
#include <string_view>

namespace mf {

class TerminalText {
 public:
  // `text` with a backslash written as \\, tab, newline and carriage return as \t, \n and \r, and
  // every other control character (C0, DEL and the C1 range U+0080..U+009F in UTF-8) as \xNN or
  // \u00NN. Everything else, UTF-8 letters included, is kept as it is.
  static std::string Escaped(std::string_view text);
};

}  // namespace mf
