#include "frontend/PlatformStore.h"
#include "web/BrowserSavedLevel.h"
#include "web/BrowserStorageLevelResults.h"
#include "web/BrowserStoragePreferences.h"

namespace mf {

std::unique_ptr<PreferencesStore> OpenPlatformStore() {
  return std::make_unique<BrowserStoragePreferences>();
}

std::unique_ptr<SavedLevelStore> OpenPlatformSavedLevel() {
  return std::make_unique<BrowserSavedLevel>();
}

std::shared_ptr<LevelResults> OpenPlatformLevelResults() {
  return std::make_shared<BrowserStorageLevelResults>();
}

}  // namespace mf
