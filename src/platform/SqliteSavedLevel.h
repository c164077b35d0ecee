#pragma once
// The saved level in the preferences file, beside the preferences, in tables of its own:
//   saved_level(part INTEGER PRIMARY KEY, data BLOB NOT NULL)
//   saved_level_aside(part INTEGER PRIMARY KEY, data BLOB NOT NULL)
// The saved text is its parts in order. A save adds one row in one transaction (the first part
// of a level also deletes the rows of the last one in the same transaction), so a save costs the
// size of what it adds, whatever the level's length, and a kill leaves whole parts only.

#include "platform/SavedLevelStore.h"
#include "platform/SqlitePreferences.h"

namespace mf {

class SqliteSavedLevel final : public SavedLevelStore {
 public:
  // Uses the store's connection, asked for at each use since a store whose file was removed
  // opens a new one; creates the tables when absent, and again in such a new file.
  explicit SqliteSavedLevel(SqlitePreferences& store);

  std::optional<std::string> Load() const override;
  bool Append(const std::string& part, bool first) override;
  void Clear() override;
  void PutAside() override;

 private:
  // Runs the statements in one transaction; false (nothing changed) when one fails.
  bool Transaction(std::initializer_list<const char*> statements,
                   const std::string* part = nullptr);

  SqlitePreferences& store_;
};

}  // namespace mf
