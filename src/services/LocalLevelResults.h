#pragma once
// The levels' best results on the desktop: the table level_results of the data folder's database
// (ServiceDatabase), beside the game's keys and never among them, so that --reset-progress erases
// them with the scores. A result outside 1..3 stars or a level outside the campaign is refused; a
// database that cannot be written says so in the debug log and keeps what it had.

#include <memory>

#include "platform/Services.h"

namespace mf {

class DebugLog;
class ServiceDatabase;

class LocalLevelResults final : public LevelResults {
 public:
  LocalLevelResults(std::shared_ptr<ServiceDatabase> database, DebugLog& log)
      : database_(std::move(database)), log_(log) {}
  int Stars(int level) const override;
  bool KeepBest(int level, int stars) override;
  int Total() const override;

 private:
  std::shared_ptr<ServiceDatabase> database_;
  DebugLog& log_;
};

}  // namespace mf
