#pragma once
// The texts of the settings dialog, which the menu and the city both show: one key per text, its
// translations the "settings" entries of data/text/<code>.po.

#include <span>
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

inline constexpr std::string_view kSettingsTextTable = "settings";

// The keys of the texts in the order of SettingsText (the enum's own names).
std::span<const std::string_view> SettingsTextKeys();

// The text in the language of `code` ("en", "ru", ...); English for the empty or an unknown code
// and for a language without a text of its own.
const char* SettingsTextFor(SettingsText text, std::string_view code);

}  // namespace mf
