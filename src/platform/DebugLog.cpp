/*
 * Appends lines to a bounded log, dropping the oldest past 64.
 */
#include "platform/DebugLog.h"

#include <ostream>

namespace mf {

void DebugLog::Write(const std::string& line) {
  if (echo) *echo << line << "\n";
  lines_.push_back(line);
  if (lines_.size() > kKept) lines_.pop_front();
}

}  // namespace mf
