#pragma once
// Opening the preferences store of a run, and the one-shot store commands of the command line.

#include <memory>

#include "app/CommandLine.h"
#include "platform/Preferences.h"

namespace mf {

struct OpenedStore {
  std::unique_ptr<PreferencesStore> store;  // null when it could not be opened
  int exitCode = 0;                         // non-zero (after one printed line) on failure
};

// The store in --data-dir, or in the user's data folder.
OpenedStore OpenPreferences(const Options& options);

// Runs --prefs or --reset-progress when asked; returns their exit code, or -1 when neither was asked.
int RunPreferencesCommand(const Options& options);

}  // namespace mf
