/*
 * Keeps a bounded list of played sounds and turns locale settings into an English language name.
 */
#include "platform/Device.h"

#include <utility>

namespace mf {

void Device::PlaySound(std::string_view effect) {
  playedSounds.emplace_back(effect);
  if (playedSounds.size() > kSoundsKept) playedSounds.pop_front();
}

std::string LanguageNameFromLocale(std::string_view locale) {
  static const std::pair<std::string_view, std::string_view> kNames[] = {
      {"en", "English"}, {"ru", "Russian"},   {"es", "Spanish"},    {"pt", "Portuguese"},
      {"de", "German"},  {"fr", "French"},    {"it", "Italian"},    {"ja", "Japanese"},
      {"ko", "Korean"},  {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"lt", "Lithuanian"},
      {"pl", "Polish"},  {"zh", "Chinese"},
  };
  // Cuts at the first separator, so "pt_BR.UTF-8" gives "pt"; with none, find_first_of returns
  // npos and the whole text is kept.
  std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
  for (auto& [prefix, name] : kNames)
    if (code == prefix) return std::string(name);
  return "English";
}

std::string MessagesLocale(const std::function<const char*(const char*)>& lookup) {
  // A variable that is set but empty falls through to the next one.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = lookup(variable); value && *value) return value;
  return {};
}

}  // namespace mf
