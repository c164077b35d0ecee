#include "platform/SqliteSavedLevel.h"

#include <sqlite3.h>

namespace mf {

namespace {

constexpr const char* kCreateSaved =
    "CREATE TABLE IF NOT EXISTS saved_level(part INTEGER PRIMARY KEY, data BLOB NOT NULL)";
constexpr const char* kCreateAside =
    "CREATE TABLE IF NOT EXISTS saved_level_aside(part INTEGER PRIMARY KEY, data BLOB NOT NULL)";
constexpr const char* kInsertPart = "INSERT INTO saved_level(data) VALUES(?1)";
constexpr const char* kDeleteParts = "DELETE FROM saved_level";

}  // namespace

SqliteSavedLevel::SqliteSavedLevel(SqlitePreferences& store) : store_(store) {
  store_.AddTables({kCreateSaved, kCreateAside});
}

std::optional<std::string> SqliteSavedLevel::Load() const {
  sqlite3* db = store_.connection();
  if (!db) return std::nullopt;
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT data FROM saved_level ORDER BY part", -1, &select, nullptr) !=
      SQLITE_OK)
    return std::nullopt;
  std::optional<std::string> text;
  while (sqlite3_step(select) == SQLITE_ROW) {
    if (!text) text.emplace();
    auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 0));
    if (bytes) text->append(bytes, size_t(sqlite3_column_bytes(select, 0)));
  }
  sqlite3_finalize(select);
  return text;
}

bool SqliteSavedLevel::Transaction(std::initializer_list<const char*> statements,
                                   const std::string* part) {
  sqlite3* db = store_.connection();
  if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  bool ok = true;
  for (const char* sql : statements) {
    sqlite3_stmt* statement = nullptr;
    ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
    if (ok && part && sqlite3_bind_parameter_count(statement) == 1)
      sqlite3_bind_blob(statement, 1, part->data(), int(part->size()), SQLITE_STATIC);
    ok = ok && sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    if (!ok) break;
  }
  if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool SqliteSavedLevel::Append(const std::string& part, bool first) {
  if (first) return Transaction({kDeleteParts, kInsertPart}, &part);
  return Transaction({kInsertPart}, &part);
}

void SqliteSavedLevel::Clear() { Transaction({kDeleteParts}); }

void SqliteSavedLevel::PutAside() {
  Transaction({"DELETE FROM saved_level_aside",
               "INSERT INTO saved_level_aside(part, data) SELECT part, data FROM saved_level",
               kDeleteParts});
}

}  // namespace mf
