#include "services/ServiceDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "platform/SqlitePreferences.h"

namespace mf {

namespace {

const std::vector<std::string> kSchema = {
    "CREATE TABLE IF NOT EXISTS local_scores(id INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL, "
    "score INTEGER NOT NULL, reported_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS local_achievements(achievement TEXT PRIMARY KEY, progress REAL NOT "
    "NULL, first_reported_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS local_consent(id INTEGER PRIMARY KEY CHECK (id = 1), "
    "statistics_allowed INTEGER NOT NULL, decided_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS level_results(level INTEGER PRIMARY KEY, stars INTEGER NOT NULL "
    "CHECK (stars BETWEEN 1 AND 3), won_at TEXT NOT NULL)",
};
constexpr int kBusyTimeoutMs = 2000;

// Owns one prepared statement and finalizes it on every way out of a method. raw stays null when
// the SQL does not compile, so callers test it before stepping.
struct Statement {
  sqlite3_stmt* raw = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &raw, nullptr); }
  ~Statement() { sqlite3_finalize(raw); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  void Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once. BestScores binds a temporary string
    // that is gone before the first step.
    sqlite3_bind_text(raw, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
  }
  std::string Text(int column) const {
    // The text is fetched before its byte count, so the count belongs to the UTF-8 form. A NULL
    // column gives an empty string.
    auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(raw, column));
    return bytes ? std::string(bytes, size_t(sqlite3_column_bytes(raw, column))) : std::string();
  }
};

}  // namespace

ServiceDatabase::ServiceDatabase(const std::string& file) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(
      file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code == SQLITE_OK) sqlite3_busy_timeout(db, kBusyTimeoutMs);
  for (size_t i = 0; code == SQLITE_OK && i < kSchema.size(); ++i)
    code = sqlite3_exec(db, kSchema[i].c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    error_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close(db);
    return;
  }
  db_ = db;
}

ServiceDatabase::ServiceDatabase(SqlitePreferences& store) : store_(&store) {
  store.AddTables(kSchema);
}

ServiceDatabase::~ServiceDatabase() { sqlite3_close(db_); }

sqlite3* ServiceDatabase::Connection() const { return store_ ? store_->connection() : db_; }

std::string ServiceDatabase::Now() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

bool ServiceDatabase::Run(const char* sql, const std::vector<std::string>& parameters) {
  if (store_) {
    store_->WriteStatement(sql, parameters);
    return true;
  }
  if (!db_) return false;
  Statement statement(db_, sql);
  if (!statement.raw) {
    error_ = sqlite3_errmsg(db_);
    return false;
  }
  for (size_t i = 0; i < parameters.size(); ++i) statement.Bind(int(i) + 1, parameters[i]);
  if (sqlite3_step(statement.raw) != SQLITE_DONE) {
    error_ = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

bool ServiceDatabase::AddScore(const std::string& leaderboard, long long score) {
  return Run(
      "INSERT INTO local_scores(leaderboard, score, reported_at) VALUES(?1, CAST(?2 AS INTEGER), "
      "?3)",
      {leaderboard, std::to_string(score), Now()});
}

std::vector<ServiceDatabase::Score> ServiceDatabase::BestScores(const std::string& leaderboard,
                                                                int count) const {
  std::vector<Score> scores;
  sqlite3* db = Connection();
  if (!db) return scores;
  Statement statement(db,
                      "SELECT score, reported_at FROM local_scores WHERE leaderboard = ?1 "
                      "ORDER BY score DESC, id ASC LIMIT CAST(?2 AS INTEGER)");
  statement.Bind(1, leaderboard);
  statement.Bind(2, std::to_string(count));
  while (statement.raw && sqlite3_step(statement.raw) == SQLITE_ROW)
    scores.push_back({sqlite3_column_int64(statement.raw, 0), statement.Text(1)});
  return scores;
}

// The first report inserts a row; later ones change only its progress, to the larger value. With
// 40 stored, a report of 25 leaves 40 and one of 60 makes it 60.
bool ServiceDatabase::ReportProgress(const std::string& achievement, double percent) {
  return Run(
      "INSERT INTO local_achievements(achievement, progress, first_reported_at) VALUES(?1, CAST(?2 "
      "AS REAL), ?3) "
      "ON CONFLICT(achievement) DO UPDATE SET progress = max(progress, excluded.progress)",
      {achievement, std::to_string(percent), Now()});
}

std::optional<ServiceDatabase::Achievement> ServiceDatabase::FindAchievement(
    const std::string& achievement) const {
  sqlite3* db = Connection();
  if (!db) return std::nullopt;
  Statement statement(
      db, "SELECT progress, first_reported_at FROM local_achievements WHERE achievement = ?1");
  statement.Bind(1, achievement);
  if (!statement.raw || sqlite3_step(statement.raw) != SQLITE_ROW) return std::nullopt;
  return Achievement{achievement, sqlite3_column_double(statement.raw, 0), statement.Text(1)};
}

std::optional<ServiceDatabase::Consent> ServiceDatabase::ReadConsent() const {
  sqlite3* db = Connection();
  if (!db) return std::nullopt;
  Statement statement(db, "SELECT statistics_allowed, decided_at FROM local_consent WHERE id = 1");
  if (!statement.raw || sqlite3_step(statement.raw) != SQLITE_ROW) return std::nullopt;
  return Consent{sqlite3_column_int(statement.raw, 0) != 0, statement.Text(1)};
}

// The fixed id 1 keeps a single row. A new answer replaces both the flag and the date, unlike an
// achievement, whose first date stays.
bool ServiceDatabase::WriteConsent(bool statisticsAllowed) {
  return Run(
      "INSERT INTO local_consent(id, statistics_allowed, decided_at) VALUES(1, CAST(?1 AS "
      "INTEGER), ?2) "
      "ON CONFLICT(id) DO UPDATE SET statistics_allowed = excluded.statistics_allowed, decided_at "
      "= excluded.decided_at",
      {statisticsAllowed ? "1" : "0", Now()});
}

std::optional<int> ServiceDatabase::LevelStars(int level) const {
  sqlite3* db = Connection();
  if (!db) return std::nullopt;
  Statement statement(db, "SELECT stars FROM level_results WHERE level = CAST(?1 AS INTEGER)");
  statement.Bind(1, std::to_string(level));
  if (!statement.raw || sqlite3_step(statement.raw) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int(statement.raw, 0);
}

bool ServiceDatabase::KeepBestStars(int level, int stars) {
  return Run(
      "INSERT INTO level_results(level, stars, won_at) VALUES(CAST(?1 AS INTEGER), CAST(?2 AS "
      "INTEGER), ?3) "
      "ON CONFLICT(level) DO UPDATE SET stars = excluded.stars, won_at = excluded.won_at "
      "WHERE excluded.stars > level_results.stars",
      {std::to_string(level), std::to_string(stars), Now()});
}

long long ServiceDatabase::StarTotal() const {
  sqlite3* db = Connection();
  if (!db) return 0;
  Statement statement(db, "SELECT coalesce(sum(stars), 0) FROM level_results");
  if (!statement.raw || sqlite3_step(statement.raw) != SQLITE_ROW) return 0;
  return sqlite3_column_int64(statement.raw, 0);
}

bool ServiceDatabase::EraseAll() {
  return Run("DELETE FROM local_scores", {}) && Run("DELETE FROM local_achievements", {}) &&
         Run("DELETE FROM level_results", {}) && Run("DELETE FROM local_consent", {});
}

}  // namespace mf
