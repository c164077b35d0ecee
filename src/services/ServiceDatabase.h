#pragma once
// The local service providers' own tables, in the data folder's database beside the game's
// preferences (never among its "vir_" keys):
//   local_scores(id INTEGER PRIMARY KEY, leaderboard TEXT, score INTEGER, reported_at TEXT)
//   local_achievements(achievement TEXT PRIMARY KEY, progress REAL, first_reported_at TEXT)
//   local_consent(id INTEGER PRIMARY KEY CHECK (id = 1), statistics_allowed INTEGER, decided_at
//   TEXT)
//   level_results(level INTEGER PRIMARY KEY, stars INTEGER CHECK (stars BETWEEN 1 AND 3),
//   won_at TEXT): the best result of each won campaign level
// Dates are UTC, "YYYY-MM-DD HH:MM:SS". Every value is a bound parameter, never part of the SQL.
// In a game the tables share the preferences store's connection and its queue of writes: a write
// waits no longer than the game's own do when another program holds the file, and is kept and
// made later as theirs are. On its own (":memory:", or the erasing of --reset-progress) it opens
// the file itself. A database that cannot be opened leaves the object unusable (ok() false,
// error() says why), and every write then fails softly.

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace mf {

class SqlitePreferences;

class ServiceDatabase {
 public:
  // Opens `file` (":memory:" for a database in memory) and creates the tables when absent.
  explicit ServiceDatabase(const std::string& file);
  // Keeps the tables in the file of `store`, which must outlive this object; the tables are
  // created through its queue.
  explicit ServiceDatabase(SqlitePreferences& store);
  ~ServiceDatabase();
  ServiceDatabase(const ServiceDatabase&) = delete;
  ServiceDatabase& operator=(const ServiceDatabase&) = delete;

  bool ok() const { return store_ != nullptr || db_ != nullptr; }
  const std::string& error() const { return error_; }

  struct Score {
    long long score;
    std::string reportedAt;
  };
  struct Achievement {
    std::string id;
    double progress;
    std::string firstReportedAt;
  };
  struct Consent {
    bool statisticsAllowed;
    std::string decidedAt;
  };

  bool AddScore(const std::string& leaderboard, long long score);
  // The best `count` scores of a leaderboard, highest first (the earlier of equal ones first).
  std::vector<Score> BestScores(const std::string& leaderboard, int count) const;
  // Keeps the date of the first report; the progress only grows.
  bool ReportProgress(const std::string& achievement, double percent);
  std::optional<Achievement> FindAchievement(const std::string& achievement) const;
  // The player's answer to the consent form, if there is one.
  std::optional<Consent> ReadConsent() const;
  bool WriteConsent(bool statisticsAllowed);
  // The stars kept for a level, if it was ever won.
  std::optional<int> LevelStars(int level) const;
  // Keeps the result when the level has none or a lower one (the date goes with the result).
  bool KeepBestStars(int level, int stars);
  long long StarTotal() const;
  // Removes every row of the tables (a reset of the saved progress).
  bool EraseAll();

  // The current UTC time as "YYYY-MM-DD HH:MM:SS".
  static std::string Now();

 private:
  // Runs one statement with its text parameters bound in order; false (and error()) on failure.
  // Through the store, the write is queued there and counts as made.
  bool Run(const char* sql, const std::vector<std::string>& parameters);
  // The connection reads go through; null when there is none.
  sqlite3* Connection() const;

  SqlitePreferences* store_ = nullptr;
  sqlite3* db_ = nullptr;  // of its own, when not sharing the store's
  std::string error_;
};

}  // namespace mf
