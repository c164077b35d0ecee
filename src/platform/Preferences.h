#pragma once
// The persisted key-value preferences store: typed integer, float and text values by key, a
// presence test and an explicit flush. A read of an absent key (or of a key of another type)
// gives the reader's default. Every write is durable when it returns.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace mf {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

struct PreferenceEntry {
  std::string key;
  PreferenceValue value;
};

class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Flush() = 0;
  // Every key with its value, sorted by key.
  virtual std::vector<PreferenceEntry> All() const = 0;
};

// Keeps everything in memory: for tests and for runs that must leave no trace.
class MemoryPreferences : public PreferencesStore {
 public:
  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  // Writes a value of whichever type it holds.
  void Set(const std::string& key, PreferenceValue value) { values_[key] = std::move(value); }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  void Flush() override { ++flushes; }
  std::vector<PreferenceEntry> All() const override;
  int flushes = 0;

 private:
  std::map<std::string, PreferenceValue> values_;
};

}  // namespace mf
