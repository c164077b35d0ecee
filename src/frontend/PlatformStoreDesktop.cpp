#include "frontend/PlatformStore.h"

namespace mf {

std::unique_ptr<PreferencesStore> OpenPlatformStore() { return nullptr; }

std::unique_ptr<SavedLevelStore> OpenPlatformSavedLevel() { return nullptr; }

}  // namespace mf
