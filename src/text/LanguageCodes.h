#pragma once
// The interface languages and their codes, as stored under "vir_language". The menu has a text
// column for all nine codes, and so does the city. The empty code means English.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mf {

class LanguageCodes {
 public:
  // Codes in the order they are compared: one column each in both tables.
  static constexpr std::array<std::string_view, 9> kCodes = {"en", "ru", "es", "pr", "de",
                                                             "fr", "it", "jp", "kr"};
  static constexpr std::size_t kMenuColumns = 9;
  static constexpr std::size_t kCityColumns = 9;

  // The column of `code` in a table of `columnCount` columns: the empty code and "en" are column
  // 0; a code without a column in such a table (or no code at all) has none.
  static std::optional<std::size_t> ColumnOf(std::string_view code, std::size_t columnCount);

  // The code chosen on the first run for the device's system language name ("English",
  // "Russian", ...): the code of that language when the game speaks it, "en" for anything else.
  static std::string FromSystemLanguage(std::string_view systemLanguage);

  // The language's own name, for the language buttons ("Русский" for "ru"); empty for an
  // unknown code.
  static std::string_view NativeName(std::string_view code);
};

}  // namespace mf
