#pragma once
// The persisted key-value preferences store: typed integer, float and text values by key, a
// presence test and an explicit flush. A read of an absent key (or of a key of another type)
// gives the reader's default, except that a float read of an integer gives that whole number.
// Every write is durable when it returns, unless the store reports that saving is held up; then
// the write is kept and made later, in order. Writes between BeginGroup() and the matching
// EndGroup() (see PreferencesGroup) reach the disk together or not at all.

#include <cstdint>
#include <map>
#include <optional>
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
  // The value stored under `key` whatever its type; nothing when absent.
  virtual std::optional<PreferenceValue> Find(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Flush() = 0;
  // Every key with its value, sorted by key.
  virtual std::vector<PreferenceEntry> All() const = 0;

  // Writes made until the matching EndGroup() are one unit on disk. Groups may nest; the
  // outermost EndGroup() commits.
  virtual void BeginGroup() {}
  virtual void EndGroup() {}
  // True while writes cannot reach the disk (the file is locked or cannot be written); they are
  // kept, in order, and made by a later RetryHeldWrites() or write once the cause is gone.
  virtual bool savingHeldUp() const { return false; }
  // Tries again the writes that are held up; cheap when none are.
  virtual void RetryHeldWrites() {}
  // The last try before the program ends, which may wait a little for the file; what is still
  // held up afterwards (savingHeldUp()) is lost, and the store has said so on its error stream.
  virtual void SaveBeforeExit() {}
};

// Keeps the writes of its lifetime in one group of `store`.
class PreferencesGroup {
 public:
  explicit PreferencesGroup(PreferencesStore& store) : store_(store) { store_.BeginGroup(); }
  ~PreferencesGroup() { store_.EndGroup(); }
  PreferencesGroup(const PreferencesGroup&) = delete;
  PreferencesGroup& operator=(const PreferencesGroup&) = delete;

 private:
  PreferencesStore& store_;
};

// Keeps everything in memory: for tests and for runs that must leave no trace.
class MemoryPreferences : public PreferencesStore {
 public:
  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  // Writes a value of whichever type it holds.
  void Set(const std::string& key, PreferenceValue value) { values_[key] = std::move(value); }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  std::optional<PreferenceValue> Find(const std::string& key) const override;
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  void Flush() override { ++flushes; }
  std::vector<PreferenceEntry> All() const override;
  int flushes = 0;

 private:
  std::map<std::string, PreferenceValue> values_;
};

}  // namespace mf
