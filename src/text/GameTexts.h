#pragma once
// The translations the game runs with: the .po files of the data folder's text/, checked against
// the keys of the menu's, the city's, the settings' and the saving notice's tables. Each scene's
// builder makes sure they are loaded (the first one reads the files, later ones reuse them), so a
// fault in the files stops the scene's set-up, which the game reports in one line before it starts.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextCatalog.h"

namespace mf {

class GameTexts {
 public:
  // Loads the texts of `folder` unless they are the ones loaded; throws std::runtime_error as
  // TextCatalog::Load does, and then keeps the texts loaded before.
  static void Use(const std::filesystem::path& folder);

  // The loaded texts; throws std::logic_error when nothing loaded them yet.
  static const TextCatalog& Current();

  // The text of `key` of `table` in the language of `code` ("en", "ru", ...); the English one for
  // the empty or an unknown code and for a language without a text of its own.
  static const std::string& TextIn(std::string_view table, std::string_view key,
                                   std::string_view code);

  // The keys of the tables, which every language's file must have.
  static std::vector<TextCatalog::Table> Keys();
};

}  // namespace mf
