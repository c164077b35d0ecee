#pragma once
// The store as the game sees it: every read and write goes to the real store, or, while a saved
// level is played again, to a copy of the store as the level found it, so the replay reads what the
// level read then (a power-up bought later in the level is not yet owned) and writes nothing that
// the real store already holds. Counts the writes that reach the real store.

#include "platform/Preferences.h"

namespace mf {

class RedirectedPreferences final : public PreferencesStore {
 public:
  explicit RedirectedPreferences(PreferencesStore& real) : real_(real) {}
  // Sends everything to `copy` until Redirect(nullptr).
  void Redirect(PreferencesStore* copy) { copy_ = copy; }
  long realWrites() const { return realWrites_; }

  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override {
    return Target().GetInt(key, fallback);
  }
  float GetFloat(const std::string& key, float fallback) const override {
    return Target().GetFloat(key, fallback);
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return Target().GetString(key, fallback);
  }
  void SetInt(const std::string& key, std::int32_t value) override { Written().SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { Written().SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    Written().SetString(key, value);
  }
  bool HasKey(const std::string& key) const override { return Target().HasKey(key); }
  std::optional<PreferenceValue> Find(const std::string& key) const override {
    return Target().Find(key);
  }
  void DeleteKey(const std::string& key) override { Written().DeleteKey(key); }
  void DeleteAll() override { Written().DeleteAll(); }
  void Flush() override { Target().Flush(); }
  std::vector<PreferenceEntry> All() const override { return Target().All(); }
  void BeginGroup() override { Target().BeginGroup(); }
  void EndGroup() override { Target().EndGroup(); }
  bool savingHeldUp() const override { return real_.savingHeldUp(); }
  void RetryHeldWrites() override { real_.RetryHeldWrites(); }

 private:
  PreferencesStore& Target() const { return copy_ ? *copy_ : real_; }
  PreferencesStore& Written() {
    if (!copy_) ++realWrites_;
    return Target();
  }

  PreferencesStore& real_;
  PreferencesStore* copy_ = nullptr;
  long realWrites_ = 0;
};

}  // namespace mf
