#pragma once
// Opening the preferences store of a run, and the one-shot store commands of the command line.
//
// The store is the file "preferences.sqlite3" in the data folder: --data-dir DIR, else
// $XDG_DATA_HOME/murkfield, else ~/.local/share/murkfield. The folder is created when absent; a
// folder that cannot be created is one error line and exit code 1. A game started on a folder that
// exists but takes no writes plays from what its store holds, after one line saying that nothing
// will be saved; --reset-progress refuses such a folder with exit code 1. A file at the
// store's path that is damaged or belongs to another program is renamed aside (the new name and
// the reason go to the error stream) and the run starts from defaults; it is never overwritten.
// A game and --reset-progress hold the folder's lock (DataFolderLock) while they use the store, so
// a second game on the same folder is refused with one line and exit code 1; --prefs only reads
// and needs no lock.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "platform/Preferences.h"

namespace mf {

inline constexpr const char* kPreferencesFileName = "preferences.sqlite3";

struct OpenedStore {
  std::unique_ptr<PreferencesStore> store;  // null when it could not be opened
  int exitCode = 0;                         // non-zero (after one printed line) on failure
  std::filesystem::path file;               // where the store lives
  std::unique_ptr<DataFolderLock> lock;     // held for as long as the store is used
};

// Where the data folder is, or why it cannot be found (no home folder).
struct DataFolder {
  std::filesystem::path path;
  std::string error;
};
// --data-dir when given; else $XDG_DATA_HOME/murkfield when that is an absolute path (the XDG
// rules ignore a relative one); else $HOME/.local/share/murkfield. Null texts stand for unset.
DataFolder ResolveDataFolder(const std::string& dataDir, const char* xdgDataHome, const char* home);

// The store in --data-dir, or in the user's data folder. Messages go to `errors`.
OpenedStore OpenPreferences(const Options& options, std::ostream& errors);
OpenedStore OpenPreferences(const Options& options);

// One line of --prefs: key, type and value separated by tabs; floats in the shortest form that
// reads back exactly. Keys and texts are escaped as TerminalText::Escaped() does (\\, \t, \n, \r,
// \x1b ...), so that every entry stays on one line and no stored text acts on the terminal.
std::string FormatPreferenceLine(const PreferenceEntry& entry);

// Runs --prefs or --reset-progress when asked; returns their exit code, or -1 when neither was
// asked. --reset-progress asks on `out` and reads the answer from `in` unless --yes was given.
int RunPreferencesCommand(const Options& options, std::istream& in, std::ostream& out,
                          std::ostream& errors);
int RunPreferencesCommand(const Options& options);

}  // namespace mf
