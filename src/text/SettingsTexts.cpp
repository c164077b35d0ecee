#include "text/SettingsTexts.h"

#include <iterator>

#include "text/GameTexts.h"
#include "text/LanguageCodes.h"

namespace mf {

namespace {

// In the order of SettingsText.
constexpr std::string_view kKeys[] = {
    "Title", "Volume", "InterfaceScale", "WindowPatterns", "Fullscreen", "FrameRate", "On", "Off"};
static_assert(std::size(kKeys) == static_cast<std::size_t>(SettingsText::Off) + 1);

}  // namespace

std::span<const std::string_view> SettingsTextKeys() { return kKeys; }

const char* SettingsTextFor(SettingsText text, std::string_view code) {
  std::size_t column = LanguageCodes::ColumnOf(code, LanguageCodes::kCodes.size()).value_or(0);
  const TextCatalog& texts = GameTexts::Current();
  std::string_view key = kKeys[static_cast<std::size_t>(text)];
  const std::string* found = texts.Find(kSettingsTextTable, key, column);
  if (!found) found = texts.Find(kSettingsTextTable, key, 0);
  return found ? found->c_str() : "";
}

}  // namespace mf
