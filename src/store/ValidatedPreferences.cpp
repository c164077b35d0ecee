#include "store/ValidatedPreferences.h"

#include <ostream>

#include "platform/TerminalText.h"
#include "store/PrefKeys.h"

namespace mf {

std::optional<PreferenceValue> ValidatedPreferences::Usable(const std::string& key) const {
  std::optional<PreferenceValue> value = stored_.Find(key);
  if (!value) return value;
  std::string problem = PrefKeys::ValueProblem(key, *value);
  if (problem.empty()) return value;
  if (warned_.insert(key).second)
    warnings_ << "murkfield: the saved " << TerminalText::Escaped(key) << " "
              << TerminalText::Escaped(problem) << "; using its default instead\n";
  return std::nullopt;
}

std::int32_t ValidatedPreferences::GetInt(const std::string& key, std::int32_t fallback) const {
  return Usable(key) ? stored_.GetInt(key, fallback) : fallback;
}

float ValidatedPreferences::GetFloat(const std::string& key, float fallback) const {
  return Usable(key) ? stored_.GetFloat(key, fallback) : fallback;
}

std::string ValidatedPreferences::GetString(const std::string& key,
                                            const std::string& fallback) const {
  return Usable(key) ? stored_.GetString(key, fallback) : fallback;
}

void ValidatedPreferences::ReportUnusableValues() const {
  for (const PreferenceEntry& entry : stored_.All()) Usable(entry.key);
}

}  // namespace mf
