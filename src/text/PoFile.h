#pragma once
// A reader of gettext .po files, the format the game's translations are kept in (data/text/).
// It reads what the game's files use: comments, msgctxt, msgid and msgstr, each a quoted string
// that may go on over the next lines, with the escapes \n, \t, \" and \\. Plural forms and
// anything else are refused, so a damaged file is named instead of read half.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mf {

class PoFile {
 public:
  struct Entry {
    std::string context;  // msgctxt; empty when the entry has none
    std::string id;       // msgid; empty for the file's header
    std::string text;     // msgstr
    int line = 0;         // where the entry begins, counted from 1
  };

  // The entries of `content` in file order. A fault throws std::runtime_error with one line:
  // `name`, the line number and what is wrong there.
  static std::vector<Entry> Parse(std::string_view content, const std::string& name);
};

}  // namespace mf
