/*
 * Answers typed reads from a map held in memory. Read carries the shared rule that a missing key
 * or a value of another type yields the caller's fallback.
 */
#include "platform/Preferences.h"

namespace mf {

namespace {

template <class T, class Map>
T Read(const Map& values, const std::string& key, const T& fallback) {
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

}  // namespace

std::int32_t MemoryPreferences::GetInt(const std::string& key, std::int32_t fallback) const {
  return Read(values_, key, fallback);
}

float MemoryPreferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  // Integers are caught before Read, which would find no float and return the fallback: a stored 3
  // reads as 3.0.
  if (it != values_.end())
    if (auto* whole = std::get_if<std::int32_t>(&it->second)) return float(*whole);
  return Read(values_, key, fallback);
}

std::string MemoryPreferences::GetString(const std::string& key,
                                         const std::string& fallback) const {
  return Read(values_, key, fallback);
}

std::optional<PreferenceValue> MemoryPreferences::Find(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<PreferenceEntry> MemoryPreferences::All() const {
  std::vector<PreferenceEntry> all;
  // The map is ordered by key, so the list comes out sorted without further work.
  for (auto& [key, value] : values_) all.push_back({key, value});
  return all;
}

}  // namespace mf
