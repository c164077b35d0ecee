#include "platform/SqlitePreferences.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>

#include "platform/TerminalText.h"

namespace mf {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','text')), "
    "value)";
constexpr const char* kUpsert =
    "INSERT INTO preferences(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr const char* kSelectAll = "SELECT key, type, value FROM preferences ORDER BY key";

// How long opening the file waits for another process holding it (a second game, a sqlite3 shell).
constexpr int kOpenBusyTimeoutMs = 2000;
// How long a write waits for such a process before it is queued: short, so that no frame stalls.
constexpr int kWriteBusyTimeoutMs = 5;
// The most keys the line about writes lost at exit names.
constexpr size_t kLostKeysNamed = 5;

// The columns of our table, in order, as PRAGMA table_info reports them.
struct ColumnShape {
  const char* name;
  bool primaryKey;
};
constexpr ColumnShape kColumns[] = {{"key", true}, {"type", false}, {"value", false}};

std::string Text(sqlite3_stmt* statement, int column) {
  auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(statement, column)))
               : std::string();
}

// A failure whose code says the file is not a database of ours to read means "not a store";
// anything else (permissions, locks, I/O) is a failure to open it.
SqlitePreferences::OpenStatus StatusOf(int code) {
  int primary = code & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
    return SqlitePreferences::OpenStatus::NotAStore;
  return SqlitePreferences::OpenStatus::Failed;
}

// The URI that opens `file` as an unchanging file: no locks, no log, nothing made beside it.
std::string SnapshotUri(const std::string& file) {
  std::string uri = "file:";
  for (char c : file) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Runs a statement that returns rows, calling `row` for each; returns the final result code.
template <class RowFn>
int Query(sqlite3* db, const char* sql, RowFn row) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (code != SQLITE_OK) return code;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) row(raw);
  sqlite3_finalize(raw);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Why the schema is not ours, or nothing when it is ours or the file is still empty.
std::optional<std::string> SchemaProblem(sqlite3* db, bool& hasTable, int& code) {
  std::vector<std::string> others;
  hasTable = false;
  code = Query(db,
               "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
               "ESCAPE '\\'",
               [&](sqlite3_stmt* s) {
                 std::string name = Text(s, 0);
                 if (name == "preferences")
                   hasTable = true;
                 else
                   others.push_back(name);
               });
  if (code != SQLITE_OK) return std::nullopt;
  if (!hasTable && !others.empty()) {
    std::string list;
    for (const auto& name : others) list += (list.empty() ? "" : ", ") + name;
    return "a SQLite database of another program (tables: " + list + ")";
  }
  if (!hasTable) return std::nullopt;
  size_t index = 0;
  bool matches = true;
  code = Query(db, "PRAGMA table_info(preferences)", [&](sqlite3_stmt* s) {
    if (index >= std::size(kColumns) || Text(s, 1) != kColumns[index].name ||
        (sqlite3_column_int(s, 5) != 0) != kColumns[index].primaryKey)
      matches = false;
    ++index;
  });
  if (code != SQLITE_OK) return std::nullopt;
  if (!matches || index != std::size(kColumns))
    return std::string("a SQLite database whose preferences table has other columns");
  return std::nullopt;
}

// The value of a row when it matches its type; nothing for a row edited into another shape.
std::optional<PreferenceValue> DecodeValue(const std::string& type, sqlite3_stmt* s, int column) {
  int storage = sqlite3_column_type(s, column);
  if (type == "int" && storage == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(s, column);
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return PreferenceValue(std::int32_t(v));
  }
  if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER))
    return PreferenceValue(float(sqlite3_column_double(s, column)));
  if (type == "float" && storage == SQLITE_TEXT && Text(s, column) == "nan")
    return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
  if (type == "text" && storage == SQLITE_TEXT) return PreferenceValue(Text(s, column));
  return std::nullopt;
}

// Binds the type name and the value of a row to parameters 2 and 3.
void BindValue(sqlite3_stmt* s, const PreferenceValue& value) {
  if (auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int64(s, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
    if (std::isnan(*f))
      sqlite3_bind_text(s, 3, "nan", -1, SQLITE_STATIC);
    else
      sqlite3_bind_double(s, 3, double(*f));
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text(s, 2, "text", -1, SQLITE_STATIC);
    sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
  }
}

}  // namespace

void SqlitePreferences::StatementDeleter::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePreferences::OpenResult SqlitePreferences::Open(const std::string& file, Access access) {
  // Reading opens the file for writing too when it may, without ever writing a key: only then can
  // SQLite remove its log files beside the store on close instead of leaving them behind.
  int flags = access == Access::ReadWrite  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
              : access == Access::ReadOnly ? SQLITE_OPEN_READWRITE
                                           : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  const std::string name = access == Access::Snapshot ? SnapshotUri(file) : file;
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close(db);
    return {nullptr, StatusOf(code), reason};
  }
  std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(db));
  store->file_ = file;
  if (struct stat info{}; ::stat(file.c_str(), &info) == 0)
    store->fileId_ = FileId{static_cast<unsigned long long>(info.st_dev),
                            static_cast<unsigned long long>(info.st_ino)};
  OpenResult result;
  if (!store->Initialise(access, result.status, result.reason)) return result;
  result.store = std::move(store);
  result.status = OpenStatus::Opened;
  return result;
}

bool SqlitePreferences::Initialise(Access access, OpenStatus& status, std::string& reason) {
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
  errors_ = &std::cerr;
  auto fail = [&](int code, std::string why) {
    status = StatusOf(code);
    reason = std::move(why);
    if ((code & 0xff) == SQLITE_NOTADB && reason == sqlite3_errstr(SQLITE_NOTADB))
      reason = "not a SQLite database";
    if ((code & 0xff) == SQLITE_CORRUPT) reason = "damaged (" + reason + ")";
    return false;
  };
  if (access == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 1)
    return fail(SQLITE_READONLY, "the file is read-only");

  std::string check;
  int code = Query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (check.empty()) check = Text(s, 0);
  });
  if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(db_));
  if (check != "ok") return fail(SQLITE_CORRUPT, check);

  bool hasTable = false;
  auto problem = SchemaProblem(db_, hasTable, code);
  if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(db_));
  if (problem) return fail(SQLITE_NOTADB, *problem);

  writable_ = access == Access::ReadWrite;
  if (writable_) {
    // WAL commits need one sync of the log instead of the journal-and-file dance; a file system
    // without shared memory keeps the default rollback journal, which is just as durable.
    Query(db_, "PRAGMA journal_mode = WAL", [](sqlite3_stmt*) {});
    for (const char* sql : {"PRAGMA synchronous = FULL", kCreateTable}) {
      code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
      if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(db_));
    }
    hasTable = true;
    for (auto [statement, sql] :
         {std::pair{&upsert_, kUpsert}, {&delete_, kDelete}, {&deleteAll_, kDeleteAll}}) {
      sqlite3_stmt* raw = nullptr;
      code = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
      if (code != SQLITE_OK) return fail(code, sqlite3_errmsg(db_));
      statement->reset(raw);
    }
  }
  if (!hasTable) return true;  // an empty file opened read-only: no keys yet
  if (!LoadRows(status, reason)) return false;
  sqlite3_busy_timeout(db_, kWriteBusyTimeoutMs);
  return true;
}

bool SqlitePreferences::LoadRows(OpenStatus& status, std::string& reason) {
  int code = Query(db_, kSelectAll, [&](sqlite3_stmt* s) {
    std::string key = Text(s, 0);
    auto value = DecodeValue(Text(s, 1), s, 2);
    if (!value) {
      ignoredKeys_.push_back(key);
      return;
    }
    values_.Set(key, std::move(*value));
  });
  if (code == SQLITE_OK) return true;
  status = StatusOf(code);
  reason = sqlite3_errmsg(db_);
  return false;
}

SqlitePreferences::~SqlitePreferences() {
  WriteBeforeClosing();
  upsert_.reset();
  delete_.reset();
  deleteAll_.reset();
  sqlite3_close(db_);
}

std::int32_t SqlitePreferences::GetInt(const std::string& key, std::int32_t fallback) const {
  return values_.GetInt(key, fallback);
}

float SqlitePreferences::GetFloat(const std::string& key, float fallback) const {
  return values_.GetFloat(key, fallback);
}

std::string SqlitePreferences::GetString(const std::string& key,
                                         const std::string& fallback) const {
  return values_.GetString(key, fallback);
}

bool SqlitePreferences::HasKey(const std::string& key) const { return values_.HasKey(key); }

std::vector<PreferenceEntry> SqlitePreferences::All() const { return values_.All(); }

void SqlitePreferences::SetInt(const std::string& key, std::int32_t value) {
  values_.Set(key, value);
  Add(Write::Value(key, value));
}

void SqlitePreferences::SetFloat(const std::string& key, float value) {
  values_.Set(key, value);
  Add(Write::Value(key, value));
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
  values_.Set(key, value);
  Add(Write::Value(key, value));
}

void SqlitePreferences::DeleteKey(const std::string& key) {
  values_.DeleteKey(key);
  Add(Write::Deleted(key));
}

void SqlitePreferences::DeleteAll() {
  values_.DeleteAll();
  Add(Write::EveryKeyDeleted());
}

void SqlitePreferences::EndGroup() {
  if (groupDepth_ == 0 || --groupDepth_ > 0 || group_.empty()) return;
  Queue(std::move(group_));
  group_.clear();
}

void SqlitePreferences::Add(Write write) {
  if (groupDepth_ > 0) return group_.push_back(std::move(write));
  Queue({std::move(write)});
}

void SqlitePreferences::Queue(Commit commit) {
  // While writes are held up, a new one joins them for the next retry instead of waiting for the
  // file again: a burst of writes (the achievements of a sign-in) costs a frame one short wait.
  const bool heldUp = !queued_.empty();
  queued_.push_back(std::move(commit));
  if (!heldUp) WriteQueued();
}

void SqlitePreferences::RetryHeldWrites() {
  if (!queued_.empty() && groupDepth_ == 0) WriteQueued();
}

void SqlitePreferences::SaveBeforeExit() { WriteBeforeClosing(); }

void SqlitePreferences::WriteBeforeClosing() {
  if (!group_.empty()) {  // a group left open keeps its writes together still
    queued_.push_back(std::move(group_));
    group_.clear();
  }
  groupDepth_ = 0;
  if (queued_.empty() || queued_.size() == reportedLost_) return;  // nothing new since it said so
  // The last chance for writes still held up: wait for the other process as long as opening does.
  if (db_) sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
  WriteQueued();
  if (db_) sqlite3_busy_timeout(db_, kWriteBusyTimeoutMs);
  if (queued_.empty()) return;
  std::vector<std::string> keys;
  for (const Commit& commit : queued_)
    for (const Write& write : commit) {
      std::string name = write.all            ? "(all keys)"
                         : !write.sql.empty() ? "(scores and achievements)"
                                              : write.key;
      if (std::find(keys.begin(), keys.end(), name) == keys.end()) keys.push_back(name);
    }
  *errors_ << "murkfield: progress made in this run is lost: it could not be saved in "
           << TerminalText::Escaped(file_) << " before the game ended (";
  for (size_t i = 0; i < keys.size() && i < kLostKeysNamed; ++i)
    *errors_ << (i ? ", " : "") << TerminalText::Escaped(keys[i]);
  if (keys.size() > kLostKeysNamed) *errors_ << " and " << keys.size() - kLostKeysNamed << " more";
  *errors_ << ")\n";
  reportedHeldUp_ = true;
  reportedLost_ = queued_.size();
}

void SqlitePreferences::WriteStatement(std::string sql, std::vector<std::string> parameters) {
  Add(Write::Sql(std::move(sql), std::move(parameters)));
}

void SqlitePreferences::AddTables(const std::vector<std::string>& statements) {
  PreferencesGroup group(*this);
  for (const std::string& sql : statements) {
    tables_.push_back(sql);
    WriteStatement(sql, {});
  }
}

bool SqlitePreferences::FileIsOurs() const {
  if (!fileId_) return true;  // nothing to tell it by
  struct stat info {};
  if (::stat(file_.c_str(), &info) != 0) return false;
  return FileId{static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino)} == *fileId_;
}

bool SqlitePreferences::Reopen() {
  // The old connection closes first: the log files beside the store, which SQLite would take for
  // the new file's, go with it.
  upsert_.reset();
  delete_.reset();
  deleteAll_.reset();
  sqlite3_close(db_);
  db_ = nullptr;
  OpenResult fresh = Open(file_);
  if (!fresh.store) return false;
  std::swap(db_, fresh.store->db_);
  std::swap(fileId_, fresh.store->fileId_);
  std::swap(upsert_, fresh.store->upsert_);
  std::swap(delete_, fresh.store->delete_);
  std::swap(deleteAll_, fresh.store->deleteAll_);
  fresh.store->queued_.clear();  // the old file's connection closes with nothing left to write
  // Everything this run holds replaces the queue: the other tables first, then every key.
  Commit all;
  for (const std::string& sql : tables_) all.push_back(Write::Sql(sql, {}));
  all.push_back(Write::EveryKeyDeleted());
  for (PreferenceEntry& entry : values_.All())
    all.push_back(Write::Value(entry.key, std::move(entry.value)));
  std::deque<Commit> statements;
  for (Commit& commit : queued_) {  // the other tables' own writes are kept, in order
    Commit kept;
    for (Write& write : commit)
      if (!write.sql.empty()) kept.push_back(std::move(write));
    if (!kept.empty()) statements.push_back(std::move(kept));
  }
  queued_ = std::move(statements);
  queued_.push_front(std::move(all));
  *errors_ << "murkfield: the saved progress " << TerminalText::Escaped(file_)
           << " was removed or replaced while the game ran; saving this run's progress in a new "
              "one\n";
  return true;
}

void SqlitePreferences::WriteQueued() {
  int code = SQLITE_OK;
  if (writable_ && !queued_.empty() && (!db_ || !FileIsOurs()) && !Reopen()) code = SQLITE_CANTOPEN;
  while (code == SQLITE_OK && !queued_.empty() &&
         (code = WriteCommit(queued_.front())) == SQLITE_OK)
    queued_.pop_front();
  const bool heldUp = !queued_.empty();
  if (heldUp == reportedHeldUp_) return;
  reportedHeldUp_ = heldUp;
  if (!heldUp) {
    *errors_ << "murkfield: progress is being saved again\n";
    return;
  }
  const Write& first = queued_.front().front();
  std::string message = writable_ ? sqlite3_errstr(code) : "the store was opened read-only";
  std::string what = first.all            ? "(all keys)"
                     : !first.sql.empty() ? "(scores and achievements)"
                                          : TerminalText::Escaped(first.key);
  *errors_ << "murkfield: cannot save the preference " << what << ": " << message
           << "; progress is not being saved and is kept until the file can be written\n";
}

int SqlitePreferences::WriteCommit(const Commit& commit) {
  if (!upsert_) return SQLITE_READONLY;
  int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return code;
  for (const Write& write : commit) {
    if ((code = Apply(write)) != SQLITE_OK) break;
  }
  if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return code;
}

int SqlitePreferences::ApplyStatement(const Write& write) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db_, write.sql.c_str(), -1, &raw, nullptr);
  if (code != SQLITE_OK) return code;
  Statement statement(raw);
  for (size_t i = 0; i < write.parameters.size(); ++i)
    sqlite3_bind_text(raw, int(i) + 1, write.parameters[i].data(), int(write.parameters[i].size()),
                      SQLITE_TRANSIENT);
  code = sqlite3_step(raw);
  return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
}

int SqlitePreferences::Apply(const Write& write) {
  if (!write.sql.empty()) return ApplyStatement(write);
  sqlite3_stmt* statement = write.all     ? deleteAll_.get()
                            : write.value ? upsert_.get()
                                          : delete_.get();
  if (!write.all)
    sqlite3_bind_text(statement, 1, write.key.data(), int(write.key.size()), SQLITE_TRANSIENT);
  if (write.value) BindValue(statement, *write.value);
  int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

void SqlitePreferences::Flush() {
  if (upsert_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace mf
