#pragma once
// The preferences store of the game on disk: one SQLite file holding the single table
//   preferences(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','text')), value)
// so that players and tools can read it with `sqlite3`. Integers are stored as INTEGER, texts as
// TEXT and floats as REAL (a double holds every float exactly, so a float reads back bit for bit;
// NaN, which SQLite cannot hold as REAL, is stored as the text 'nan').
//
// Every Set*/Delete* is one committed transaction when it returns, in WAL mode with
// synchronous=FULL: a process killed right after a write loses nothing, and the write also
// survives a power loss once the call has returned. Keys and values are always bound parameters,
// never part of the SQL text. Reads come from a copy in memory loaded at open, so reading every
// frame costs nothing. A write that fails (disk full, file removed) keeps the value for this run
// and reports one line on the error stream until a write succeeds again.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mf {

class SqlitePreferences : public PreferencesStore {
 public:
  enum class Access { ReadWrite, ReadOnly };
  enum class OpenStatus {
    Opened,
    NotAStore,  // the file is damaged, not SQLite, or a SQLite file of another program
    Failed,     // the file cannot be opened or written (permissions, in use, read-only)
  };
  struct OpenResult {
    std::unique_ptr<SqlitePreferences> store;  // set when Opened
    OpenStatus status = OpenStatus::Failed;
    std::string reason;  // why it is not a store or could not be opened
  };

  // Opens the store in `file`; ReadWrite creates the file and its table when absent, ReadOnly
  // needs the file to exist and never writes a key, a table or a setting into it.
  static OpenResult Open(const std::string& file, Access access = Access::ReadWrite);
  ~SqlitePreferences() override;
  SqlitePreferences(const SqlitePreferences&) = delete;
  SqlitePreferences& operator=(const SqlitePreferences&) = delete;

  std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Every write is already durable; this folds the write-ahead log into the main file.
  void Flush() override;
  std::vector<PreferenceEntry> All() const override;

  // Keys of rows whose value does not match their type (edited by hand): they read as absent.
  const std::vector<std::string>& ignoredKeys() const { return ignoredKeys_; }
  // Where failed writes are reported; std::cerr unless set.
  void SetErrorStream(std::ostream& out) { errors_ = &out; }
  // True while the last write failed.
  bool writeFailing() const { return writeFailing_; }

 private:
  struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  explicit SqlitePreferences(sqlite3* db) : db_(db) {}
  // Checks the file and its schema, sets up the journal and the table, prepares the statements and
  // loads the rows; on failure returns false with the status and reason filled in.
  bool Initialise(Access access, OpenStatus& status, std::string& reason);
  bool LoadRows(OpenStatus& status, std::string& reason);
  // Keeps the value for reading and writes it to the file in its own transaction.
  void Store(const std::string& key, const PreferenceValue& value);
  // Runs a prepared write statement to completion and reports a failure under `key`.
  void Run(sqlite3_stmt* statement, const std::string& key);

  sqlite3* db_;
  Statement upsert_, delete_, deleteAll_;
  MemoryPreferences values_;
  std::vector<std::string> ignoredKeys_;
  std::ostream* errors_ = nullptr;
  bool writeFailing_ = false;
};

}  // namespace mf
