#pragma once
// The game's translations as read from a folder of .po files, one per language code of
// LanguageCodes::kCodes ("en.po", "ru.po", ...). In each file an entry's msgctxt names the table
// ("menu", "city", "settings"), its msgid the text's key and its msgstr the text; an empty msgstr
// means the language has no text of its own for that key. Loading checks every file against the
// keys the tables have, so a missing or stray key stops the game with one line instead of
// leaving a text blank.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/LanguageCodes.h"

namespace mf {

class TextCatalog {
 public:
  // The keys one table expects in every language.
  struct Table {
    std::string_view context;
    std::vector<std::string_view> keys;
  };

  // Reads every language's file in `folder` and checks that each has exactly the keys of
  // `tables`. Throws std::runtime_error with one line naming the file and the first fault: a
  // missing or unreadable file, a damaged one (with its line), a key it lacks, a key no table has
  // or a key given twice.
  static TextCatalog Load(const std::filesystem::path& folder, const std::vector<Table>& tables);

  // The text of `key` of the table `context` in the language of `column`; null when that
  // language has no text of its own for it or the key is unknown.
  const std::string* Find(std::string_view context, std::string_view key, std::size_t column) const;

 private:
  using Cells = std::array<std::string, LanguageCodes::kCodes.size()>;
  static std::string Slot(std::string_view context, std::string_view key);
  void ReadLanguage(const std::filesystem::path& file, std::size_t column,
                    const std::vector<Table>& tables);

  std::unordered_map<std::string, Cells> cells_;  // by Slot(context, key)
};

}  // namespace mf
