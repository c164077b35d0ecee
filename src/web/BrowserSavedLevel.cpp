#include "web/BrowserSavedLevel.h"

#include <emscripten.h>

#include <cstdlib>

namespace mf {

namespace {

// clang-format off

// The entry's text, or null when there is none (the caller frees it).
EM_JS(char*, ReadSavedLevelEntry, (const char* name), {
  var text = null;
  try {
    text = window.localStorage.getItem(UTF8ToString(name));
  } catch (e) {
  }
  return text === null ? 0 : stringToNewUTF8(text);
});

// Stores the entry (removes it for a null text); false when the storage refused it.
EM_JS(bool, WriteSavedLevelEntry, (const char* name, const char* text), {
  try {
    if (text)
      window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
    else
      window.localStorage.removeItem(UTF8ToString(name));
    return true;
  } catch (e) {
    return false;
  }
});

// clang-format on

constexpr const char* kEntry = "murkfield.savedLevel";
constexpr const char* kAsideEntry = "murkfield.savedLevel.aside";

}  // namespace

BrowserSavedLevel::BrowserSavedLevel() {
  if (char* text = ReadSavedLevelEntry(kEntry)) {
    text_ = text;
    std::free(text);
  }
}

bool BrowserSavedLevel::Append(const std::string& part, bool first) {
  std::string text = (first || !text_) ? part : *text_ + part;
  if (!WriteSavedLevelEntry(kEntry, text.c_str())) return false;
  text_ = std::move(text);
  return true;
}

void BrowserSavedLevel::Clear() {
  if (WriteSavedLevelEntry(kEntry, nullptr)) text_.reset();
}

void BrowserSavedLevel::PutAside() {
  if (text_) WriteSavedLevelEntry(kAsideEntry, text_->c_str());
  Clear();
}

}  // namespace mf
