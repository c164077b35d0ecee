/*
 * Supplies the browser build's preferences store, kept in local storage and owned by the caller.
 */
#include "frontend/PlatformStore.h"
#include "web/BrowserStoragePreferences.h"

namespace mf {

std::unique_ptr<PreferencesStore> OpenPlatformStore() {
  return std::make_unique<BrowserStoragePreferences>();
}

}  // namespace mf
