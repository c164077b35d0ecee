#pragma once
// The texts of the settings dialog, which the menu and the city both show: one row per text,
// one column per language code of LanguageCodes::kCodes.

#include <string_view>

namespace mf {

enum class SettingsText {
  Title,
  Volume,
  InterfaceScale,
  WindowPatterns,
  Fullscreen,
  FrameRate,
  On,
  Off
};

// The text in the language of `code` ("en", "ru", ...); English for the empty or an unknown code.
const char* SettingsTextFor(SettingsText text, std::string_view code);

}  // namespace mf
