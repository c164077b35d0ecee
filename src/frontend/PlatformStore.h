#pragma once
// Where a windowed run keeps progress when that is not the data folder's file: in the browser, the
// page's own storage. On the desktop there is no such store, and the application opens the data
// folder's file itself.

#include <memory>

#include "platform/Preferences.h"
#include "platform/SavedLevelStore.h"
#include "platform/Services.h"

namespace mf {

// The platform's store, or null where progress lives in the data folder's file.
std::unique_ptr<PreferencesStore> OpenPlatformStore();
// The platform's store of the running level, or null where it lives in the data folder's file.
std::unique_ptr<SavedLevelStore> OpenPlatformSavedLevel();
// The platform's keeping of the levels' results, or null where they live in the data folder's
// database.
std::shared_ptr<LevelResults> OpenPlatformLevelResults();

}  // namespace mf
