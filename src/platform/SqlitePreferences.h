#pragma once
// The preferences store of the game on disk: one SQLite file holding the single table
//   preferences(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','text')),
//   value)
// so that players and tools can read it with `sqlite3`. Integers are stored as INTEGER, texts as
// TEXT and floats as REAL (a double holds every float exactly, so a float reads back bit for bit;
// NaN, which SQLite cannot hold as REAL, is stored as the text 'nan').
//
// Every Set*/Delete* outside a group, and every outermost group, is one committed transaction
// when it returns, in WAL mode with synchronous=FULL: a process killed right after a write loses
// nothing, and the write also survives a power loss once the call has returned; a process killed
// inside a group leaves none of the group's writes on disk. Keys and values are always bound
// parameters, never part of the SQL text. Reads come from a copy in memory loaded at open, so
// reading every frame costs nothing.
//
// A write never waits long for the file: when another process holds it locked (or the disk is
// full, or the file changed under the game) the write is kept for this run and queued, and the
// queue is written in order by the next write or RetryHeldWrites() that can reach the file. One
// line on the error stream says that progress is not being saved, and one more when it is again.
// The local services' tables share this connection and this queue (WriteStatement), so that their
// writes wait no longer than the game's own. A store file removed or replaced while the game runs
// is noticed at the next write, and everything this run holds is written into a new one. At exit,
// SaveBeforeExit() waits a little longer and names on the error stream what still could not be
// written.

#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mf {

class SqlitePreferences : public PreferencesStore {
 public:
  // Snapshot reads the main file as it stands, taking no lock and making no file beside it (a
  // full disk, a read-only medium); changes still in the write-ahead log are not seen.
  enum class Access { ReadWrite, ReadOnly, Snapshot };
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

  // Opens the store in `file`; ReadWrite creates the file and its table when absent, ReadOnly and
  // Snapshot need the file to exist and never write a key, a table or a setting into it.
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
  std::optional<PreferenceValue> Find(const std::string& key) const override {
    return values_.Find(key);
  }
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Every write is already durable; this folds the write-ahead log into the main file.
  void Flush() override;
  std::vector<PreferenceEntry> All() const override;
  void BeginGroup() override { ++groupDepth_; }
  void EndGroup() override;
  bool savingHeldUp() const override { return !queued_.empty(); }
  void RetryHeldWrites() override;
  void SaveBeforeExit() override;

  // Runs a statement of another table of the file (its parameters bound as texts) as one write
  // of the queue, in order with the keys' writes.
  void WriteStatement(std::string sql, std::vector<std::string> parameters);
  // Statements that set up another table (CREATE TABLE IF NOT EXISTS ...): written now, and again
  // into a new file when the store's file was removed or replaced.
  void AddTables(const std::vector<std::string>& statements);
  // The connection, for reading another table; it changes when the file is made anew, and is
  // null while no file can be opened in place of a removed one.
  sqlite3* connection() const { return db_; }

  // Keys of rows whose value does not match their type (edited by hand): they read as absent.
  const std::vector<std::string>& ignoredKeys() const { return ignoredKeys_; }
  // Where held-up saving is reported; std::cerr unless set.
  void SetErrorStream(std::ostream& out) { errors_ = &out; }
  // True while writes are held up.
  bool writeFailing() const { return savingHeldUp(); }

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

  // One change of the file: a value written (`value` set), a key deleted, every key deleted, or
  // a statement of another table (`sql` set).
  struct Write {
    std::string key;
    std::optional<PreferenceValue> value;
    bool all = false;
    std::string sql;
    std::vector<std::string> parameters;

    static Write Value(std::string key, PreferenceValue value) {
      return {std::move(key), std::move(value), false, {}, {}};
    }
    static Write Deleted(std::string key) { return {std::move(key), std::nullopt, false, {}, {}}; }
    static Write EveryKeyDeleted() { return {{}, std::nullopt, true, {}, {}}; }
    static Write Sql(std::string sql, std::vector<std::string> parameters) {
      return {{}, std::nullopt, false, std::move(sql), std::move(parameters)};
    }
  };
  using Commit = std::vector<Write>;

  // Adds a change to the open group, or commits it on its own.
  void Add(Write write);
  // Writes a commit now, or after those held up before it.
  void Queue(Commit commit);
  // Commits the queued changes in order, as far as the file lets it, and reports a change of state.
  void WriteQueued();
  // Writes one commit in one transaction; SQLITE_OK, or the code that stopped it (nothing written).
  int WriteCommit(const Commit& commit);
  int Apply(const Write& write);
  int ApplyStatement(const Write& write);
  // SaveBeforeExit(), which the destructor runs too.
  void WriteBeforeClosing();
  // True while the file at the store's path is the one this connection has open.
  bool FileIsOurs() const;
  // Opens a new file at the store's path and queues everything this run holds into it, in place
  // of the queue; false (the queue kept) when no store can be opened there.
  bool Reopen();

  sqlite3* db_;
  std::string file_;
  struct FileId {
    unsigned long long device = 0, inode = 0;
    bool operator==(const FileId&) const = default;
  };
  std::optional<FileId> fileId_;     // of the file opened, when it could be told
  bool writable_ = false;            // opened for writing
  std::vector<std::string> tables_;  // AddTables()' statements
  Statement upsert_, delete_, deleteAll_;
  MemoryPreferences values_;
  std::vector<std::string> ignoredKeys_;
  std::ostream* errors_ = nullptr;
  int groupDepth_ = 0;
  Commit group_;                 // the changes of the open group
  std::deque<Commit> queued_;    // commits not yet on disk, oldest first
  bool reportedHeldUp_ = false;  // what the error stream was last told
  size_t reportedLost_ = 0;      // commits SaveBeforeExit() named as lost
};

}  // namespace mf
