#pragma once
// The preferences store of the browser game: every key lives in the page's local storage, as one
// JSON document under "murkfield.preferences", written synchronously by every change (or once at
// the end of a group of changes, which so reach the storage together), so a write is durable
// when it returns: the page may be closed at any moment. When the storage refuses the document
// (full, or turned off), saving is held up and the next change or retry tries again. A document
// that cannot be read is kept aside under a dated name and the game starts from defaults, as the
// desktop does with a damaged file.

#include <map>
#include <string>

#include "platform/Preferences.h"

namespace mf {

class BrowserStoragePreferences : public PreferencesStore {
 public:
  BrowserStoragePreferences();

  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  void SetInt(const std::string& key, std::int32_t value) override { Write(key, value); }
  void SetFloat(const std::string& key, float value) override { Write(key, value); }
  void SetString(const std::string& key, const std::string& value) override { Write(key, value); }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  std::optional<PreferenceValue> Find(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Flush() override {}  // every change is already stored
  std::vector<PreferenceEntry> All() const override;
  void BeginGroup() override { ++groupDepth_; }
  void EndGroup() override;
  bool savingHeldUp() const override { return !stored_; }
  void RetryHeldWrites() override;

  // The document for `values`, and the values of a document (false when it is not one of ours).
  static std::string Document(const std::map<std::string, PreferenceValue>& values);
  static bool ReadDocument(const std::string& document,
                           std::map<std::string, PreferenceValue>* values);

 private:
  void Write(const std::string& key, PreferenceValue value);
  void Store();

  std::map<std::string, PreferenceValue> values_;
  int groupDepth_ = 0;
  bool stored_ = true;  // the storage holds every change made so far
};

}  // namespace mf
