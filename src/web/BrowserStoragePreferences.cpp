/*
 * Keeps the preferences in a map in memory and mirrors the whole map to the page's local storage
 * as one JSON object. The constructor fills the map once; after that, reads are answered from
 * memory, and a change goes through Store, which writes the full document again unless a group is
 * open. The outcome of the latest write stays in stored_, which decides whether RetryHeldWrites
 * has anything to do.
 */
#include "web/BrowserStoragePreferences.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/FloatText.h"

namespace mf {

namespace {

// The page's side is JavaScript, which clang-format would take for C++ and break.
// clang-format off

// The stored document, or null when there is none (the caller frees it).
EM_JS(char*, ReadStoredDocument, (), {
  var text = null;
  try {
    // Merely touching localStorage can throw when the page may not use it, so this stands inside
    // the try; text then stays null, as if nothing had been saved.
    text = window.localStorage.getItem("murkfield.preferences");
  } catch (e) {
  }
  return text === null ? 0 : stringToNewUTF8(text);
});

// Stores the document; false when the page's storage refused it (full, or turned off).
EM_JS(bool, StoreDocument, (const char* text), {
  try {
    window.localStorage.setItem("murkfield.preferences", UTF8ToString(text));
    return true;
  } catch (e) {
    return false;
  }
});

// Copies the unreadable text to a key of its own, because the next Store overwrites the main one.
// The time in the name keeps a later damaged document from replacing an earlier copy.
EM_JS(void, KeepDamagedDocument, (const char* text), {
  var name = "murkfield.preferences.damaged-" + new Date().toISOString();
  try {
    window.localStorage.setItem(name, UTF8ToString(text));
  } catch (e) {
  }
  console.warn("murkfield: the saved progress could not be read; it was kept as " + name);
});

// clang-format on

using Json = nlohmann::json;

// One entry: [type, value], with floats as their shortest exact text (JSON has no NaN).
Json EntryOf(const PreferenceValue& value) {
  // The type name goes beside the value so that a float holding a whole number comes back as a
  // float and not as an int.
  if (auto* i = std::get_if<std::int32_t>(&value)) return Json::array({"int", *i});
  if (auto* f = std::get_if<float>(&value)) return Json::array({"float", FloatText::Shortest(*f)});
  return Json::array({"text", std::get<std::string>(value)});
}

// Reverses EntryOf and insists on the same pairing: ["int", 7] is taken, while ["int", "7"] or
// ["float", 0.5] gives false and leaves *value untouched.
bool ValueOf(const Json& entry, PreferenceValue* value) {
  if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return false;
  const std::string type = entry[0];
  const Json& v = entry[1];
  if (type == "int" && v.is_number_integer()) {
    *value = v.get<std::int32_t>();
    return true;
  }
  if (type == "float" && v.is_string()) {
    *value = std::strtof(v.get<std::string>().c_str(), nullptr);
    return true;
  }
  if (type == "text" && v.is_string()) {
    *value = v.get<std::string>();
    return true;
  }
  return false;
}

}  // namespace

std::string BrowserStoragePreferences::Document(
    const std::map<std::string, PreferenceValue>& values) {
  // Starts as an object so that an empty map gives "{}"; a default Json would give "null", which
  // ReadDocument rejects.
  Json document = Json::object();
  for (const auto& [key, value] : values) document[key] = EntryOf(value);
  return document.dump();
}

bool BrowserStoragePreferences::ReadDocument(const std::string& text,
                                             std::map<std::string, PreferenceValue>* values) {
  // With exceptions turned off, broken text gives a discarded value, which is no object and so
  // fails the next check just as an array or a bare number does.
  Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return false;
  for (const auto& [key, entry] : document.items()) {
    PreferenceValue value;
    // An entry of unknown shape is skipped and the rest still load, so one bad entry does not cost
    // the player the others.
    if (ValueOf(entry, &value)) (*values)[key] = std::move(value);
  }
  return true;
}

BrowserStoragePreferences::BrowserStoragePreferences() {
  char* stored = ReadStoredDocument();
  if (!stored) return;
  std::string text(stored);
  // stringToNewUTF8 allocates with malloc, so the buffer is released with free once its text has
  // been copied.
  std::free(stored);
  if (!ReadDocument(text, &values_)) {
    values_.clear();
    KeepDamagedDocument(text.c_str());
  }
}

std::int32_t BrowserStoragePreferences::GetInt(const std::string& key,
                                               std::int32_t fallback) const {
  auto it = values_.find(key);
  auto* value = it == values_.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
  return value ? *value : fallback;
}

float BrowserStoragePreferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* value = std::get_if<float>(&it->second)) return *value;
  // A stored int is accepted here, so 3 reads as 3.0f; GetInt does not do the reverse and answers
  // a stored float with the fallback.
  if (auto* whole = std::get_if<std::int32_t>(&it->second)) return float(*whole);
  return fallback;
}

std::string BrowserStoragePreferences::GetString(const std::string& key,
                                                 const std::string& fallback) const {
  auto it = values_.find(key);
  auto* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : fallback;
}

std::optional<PreferenceValue> BrowserStoragePreferences::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void BrowserStoragePreferences::EndGroup() {
  // Only the outermost end writes: after two BeginGroup calls the depth goes 2, 1, 0 and Store
  // runs at 0. An end without a begin leaves the depth at 0 and writes nothing.
  if (groupDepth_ > 0 && --groupDepth_ == 0) Store();
}

void BrowserStoragePreferences::RetryHeldWrites() {
  if (!stored_) Store();
}

void BrowserStoragePreferences::DeleteKey(const std::string& key) {
  // Deleting a key that is not there changes nothing, so it costs no write.
  if (values_.erase(key)) Store();
}

void BrowserStoragePreferences::DeleteAll() {
  values_.clear();
  Store();
}

std::vector<PreferenceEntry> BrowserStoragePreferences::All() const {
  std::vector<PreferenceEntry> entries;
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

void BrowserStoragePreferences::Write(const std::string& key, PreferenceValue value) {
  values_[key] = std::move(value);
  Store();
}

void BrowserStoragePreferences::Store() {
  if (groupDepth_ > 0) return;  // the group's end stores everything at once
  // A refusal leaves values_ as it is, so the next successful write also carries the changes that
  // did not get through.
  stored_ = StoreDocument(Document(values_).c_str());
}

}  // namespace mf
