#pragma once
// The store as the game reads it: a value that its key's row of PrefKeys::KeyRanges() does not
// allow (out of range, NaN, of a type that cannot stand for the key's) reads as absent, so the
// reader's default stands in for it, and one warning line naming the key says so. Writes and
// everything else pass through to the store underneath unchanged.

#include <iosfwd>
#include <set>

#include "platform/Preferences.h"

namespace mf {

class ValidatedPreferences : public PreferencesStore {
 public:
  ValidatedPreferences(PreferencesStore& stored, std::ostream& warnings)
      : stored_(stored), warnings_(warnings) {}

  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  bool HasKey(const std::string& key) const override { return Usable(key).has_value(); }
  std::optional<PreferenceValue> Find(const std::string& key) const override { return Usable(key); }
  void SetInt(const std::string& key, std::int32_t value) override { stored_.SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { stored_.SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    stored_.SetString(key, value);
  }
  void DeleteKey(const std::string& key) override { stored_.DeleteKey(key); }
  void DeleteAll() override { stored_.DeleteAll(); }
  void Flush() override { stored_.Flush(); }
  // Every stored key, usable or not, as the store holds it.
  std::vector<PreferenceEntry> All() const override { return stored_.All(); }
  void BeginGroup() override { stored_.BeginGroup(); }
  void EndGroup() override { stored_.EndGroup(); }
  bool savingHeldUp() const override { return stored_.savingHeldUp(); }
  void RetryHeldWrites() override { stored_.RetryHeldWrites(); }
  void SaveBeforeExit() override { stored_.SaveBeforeExit(); }

  // Warns now about every stored key whose value reads as absent (at the start of a run).
  void ReportUnusableValues() const;

 private:
  // The stored value when its key's row allows it; warns the first time a key's value does not.
  std::optional<PreferenceValue> Usable(const std::string& key) const;

  PreferencesStore& stored_;
  std::ostream& warnings_;
  mutable std::set<std::string> warned_;
};

}  // namespace mf
