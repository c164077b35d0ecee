#include "web/BrowserStorageLevelResults.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "campaign/LevelParameters.h"

namespace mf {

namespace {

// clang-format off

// The stored document, or null when there is none (the caller frees it).
EM_JS(char*, ReadStoredResults, (), {
  var text = null;
  try {
    text = window.localStorage.getItem("murkfield.levelResults");
  } catch (e) {
  }
  return text === null ? 0 : stringToNewUTF8(text);
});

// Stores the document; false when the page's storage refused it.
EM_JS(bool, StoreResults, (const char* text), {
  try {
    window.localStorage.setItem("murkfield.levelResults", UTF8ToString(text));
    return true;
  } catch (e) {
    return false;
  }
});

// clang-format on

bool Valid(int level, int stars) {
  return level >= 0 && level < kCampaignLevelCount && stars >= 1 && stars <= 3;
}

}  // namespace

BrowserStorageLevelResults::BrowserStorageLevelResults() {
  if (char* text = ReadStoredResults()) {
    results_ = ReadDocument(text);
    std::free(text);
  }
}

std::string BrowserStorageLevelResults::Document(const std::map<int, int>& results) {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [level, stars] : results) document[std::to_string(level)] = stars;
  return document.dump();
}

std::map<int, int> BrowserStorageLevelResults::ReadDocument(const std::string& document) {
  std::map<int, int> results;
  nlohmann::json parsed = nlohmann::json::parse(document, nullptr, false);
  if (!parsed.is_object()) return results;
  for (const auto& [key, value] : parsed.items()) {
    char* end = nullptr;
    long level = std::strtol(key.c_str(), &end, 10);
    if (key.empty() || *end != '\0' || !value.is_number_integer()) continue;
    if (level < 0 || level >= kCampaignLevelCount) continue;
    const long long stars = value.get<long long>();
    if (stars >= 1 && stars <= 3) results[int(level)] = int(stars);
  }
  return results;
}

int BrowserStorageLevelResults::Stars(int level) const {
  auto it = results_.find(level);
  return it == results_.end() ? 0 : it->second;
}

bool BrowserStorageLevelResults::KeepBest(int level, int stars) {
  if (!Valid(level, stars)) return false;
  if (Stars(level) >= stars) return true;
  results_[level] = stars;
  return StoreResults(Document(results_).c_str());
}

int BrowserStorageLevelResults::Total() const {
  int total = 0;
  for (const auto& [level, stars] : results_) total += stars;
  return total;
}

}  // namespace mf
