/*
 * Returns null, leaving the caller to keep progress itself.
 */
#include "frontend/PlatformStore.h"

namespace mf {

std::unique_ptr<PreferencesStore> OpenPlatformStore() { return nullptr; }

}  // namespace mf
