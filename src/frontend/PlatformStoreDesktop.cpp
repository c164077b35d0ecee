#include "frontend/PlatformStore.h"

namespace mf {

std::unique_ptr<PreferencesStore> OpenPlatformStore() { return nullptr; }

std::unique_ptr<SavedLevelStore> OpenPlatformSavedLevel() { return nullptr; }

std::shared_ptr<LevelResults> OpenPlatformLevelResults() { return nullptr; }

}  // namespace mf
