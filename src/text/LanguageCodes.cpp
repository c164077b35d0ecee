/*
 * Turns language codes into column numbers and native names through one shared index, the position
 * in kCodes, so the text columns and kNativeNames must keep that order.
 */
#include "text/LanguageCodes.h"

#include <utility>

namespace mf {

namespace {

// System language names that the first run maps to a language other than English.
constexpr std::pair<std::string_view, std::string_view> kSystemLanguages[] = {
    {"Russian", "ru"}, {"Spanish", "es"}, {"Portuguese", "pr"}, {"German", "de"},
    {"French", "fr"},  {"Italian", "it"}, {"Japanese", "jp"},   {"Korean", "kr"},
};

constexpr std::string_view kNativeNames[] = {
    "English",  "Русский",  "Español", "Português", "Deutsch",
    "Français", "Italiano", "日本語",  "한국어",
};
// Stops the build when a name is missing or extra, but cannot notice a wrong order.
static_assert(std::size(kNativeNames) == LanguageCodes::kCodes.size());

std::optional<std::size_t> IndexOf(std::string_view code) {
  if (code.empty()) return 0;
  for (std::size_t i = 0; i < LanguageCodes::kCodes.size(); ++i)
    if (LanguageCodes::kCodes[i] == code) return i;
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> LanguageCodes::ColumnOf(std::string_view code, std::size_t columnCount) {
  auto index = IndexOf(code);
  // A smaller table rejects the later codes: "it" has index 6, so with five columns it has none.
  if (!index || *index >= columnCount) return std::nullopt;
  return index;
}

std::string LanguageCodes::FromSystemLanguage(std::string_view systemLanguage) {
  for (auto [name, code] : kSystemLanguages)
    if (name == systemLanguage) return std::string(code);
  return "en";
}

std::string_view LanguageCodes::NativeName(std::string_view code) {
  // IndexOf maps the empty code to 0, which would otherwise give "English" here.
  if (code.empty()) return {};
  auto index = IndexOf(code);
  return index ? kNativeNames[*index] : std::string_view{};
}

}  // namespace mf
