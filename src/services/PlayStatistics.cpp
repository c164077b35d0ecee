/*
 * Appends one JSON line per event, checking the consent each time so that a changed answer takes
 * effect with the next event.
 */
#include "services/PlayStatistics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "services/ServiceDatabase.h"

namespace mf {

void PlayStatistics::Write(const std::string& name, int levelIndex) {
  if (!consent_ || !consent_->StatisticsAllowed()) return;
  nlohmann::ordered_json line = {
      {"time", ServiceDatabase::Now()}, {"name", name}, {"values", {{"level", levelIndex}}}};
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << "\n";
  // Forces the buffered line out, so that a failed write shows in the stream's state below.
  out.flush();
  if (out) return;
  if (!failureLogged_) log_.Write("play statistics: cannot write " + file_.string());
  failureLogged_ = true;
}

}  // namespace mf
