#include "text/SettingsTexts.h"

#include <iterator>

#include "text/GameTexts.h"

namespace mf {

namespace {

// In the order of SettingsText.
constexpr std::string_view kKeys[] = {
    "Title", "Volume", "InterfaceScale", "WindowPatterns", "Fullscreen", "FrameRate", "On", "Off"};
static_assert(std::size(kKeys) == static_cast<std::size_t>(SettingsText::Off) + 1);

}  // namespace

std::span<const std::string_view> SettingsTextKeys() { return kKeys; }

const char* SettingsTextFor(SettingsText text, std::string_view code) {
  return GameTexts::TextIn(kSettingsTextTable, kKeys[static_cast<std::size_t>(text)], code).c_str();
}

}  // namespace mf
