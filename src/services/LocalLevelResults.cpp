#include "services/LocalLevelResults.h"

#include <string>

#include "campaign/LevelParameters.h"
#include "platform/DebugLog.h"
#include "services/ServiceDatabase.h"

namespace mf {

namespace {

bool Valid(int level, int stars) {
  return level >= 0 && level < kCampaignLevelCount && stars >= 1 && stars <= 3;
}

}  // namespace

int LocalLevelResults::Stars(int level) const { return database_->LevelStars(level).value_or(0); }

bool LocalLevelResults::KeepBest(int level, int stars) {
  if (!Valid(level, stars)) return false;
  if (database_->KeepBestStars(level, stars)) return true;
  log_.Write("level results: cannot keep the result of level " + std::to_string(level + 1) + ": " +
             database_->error());
  return false;
}

int LocalLevelResults::Total() const { return int(database_->StarTotal()); }

}  // namespace mf
