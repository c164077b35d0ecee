#include "app/PreferencesSetup.h"

namespace mf {

OpenedStore OpenPreferences(const Options&) { return {std::make_unique<MemoryPreferences>(), 0}; }

int RunPreferencesCommand(const Options&) { return -1; }

}  // namespace mf
