#include "app/PreferencesSetup.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/FloatText.h"
#include "platform/SqlitePreferences.h"
#include "platform/SqliteSavedLevel.h"
#include "platform/TerminalText.h"
#include "services/ServiceDatabase.h"

namespace mf {

namespace fs = std::filesystem;

namespace {

// SQLite keeps these beside a database; they belong to whichever file holds the main name.
constexpr const char* kMovedSideFiles[] = {"-wal", "-journal"};
constexpr const char* kRemovedSideFiles[] = {"-shm"};

std::string Quoted(const fs::path& path) {
  return "'" + TerminalText::Escaped(path.string()) + "'";
}

// Prints the one line of a failure and gives its exit code.
int Fail(std::ostream& errors, const std::string& line) {
  errors << "murkfield: " << line << "\n";
  return 1;
}

// The game's store on disk, opened for reading and writing, or the exit code of the failure.
struct OpenedFile {
  std::unique_ptr<SqlitePreferences> store;
  int exitCode = 0;
  fs::path file;
  std::unique_ptr<DataFolderLock> lock;
};

OpenedFile Refused(std::ostream& errors, const std::string& line) {
  return {nullptr, Fail(errors, line), {}, nullptr};
}

// Why a folder cannot be used for the store, and whether it is only that nothing can be written.
struct FolderFault {
  std::string line;       // empty when the folder can be used
  bool readOnly = false;  // the folder exists and can be read, but no file can be written in it
};

// Why a file cannot be made in a folder that exists. The kernel's own folders (/proc, /sys)
// answer "no such file" to a new name, which reads as if the folder were missing.
std::string WhyNoFile(int error) {
  if (error == ENOENT) return "the folder does not take new files";
  return std::generic_category().message(error);
}

// Creates the folder and checks that a file can be written in it. The probe file is removed
// whether or not the write worked, so that a full disk keeps nothing of it.
FolderFault PrepareFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
    return {"the data folder " + Quoted(folder) + " is not a folder"};
  fs::create_directories(folder, ec);
  if (ec) return {"cannot create the data folder " + Quoted(folder) + ": " + ec.message()};
  fs::path probe = folder / (".write-test-" + std::to_string(::getpid()));
  bool written = false;
  int why = 0;
  {
    std::ofstream out(probe);
    written = bool(out << "ok" << std::flush);
    why = errno;
  }
  fs::remove(probe, ec);
  if (!written)
    return {"cannot write in the data folder " + Quoted(folder) + ": " + WhyNoFile(why), true};
  return {};
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// A name beside `file` that nothing holds yet: file.damaged-<UTC time>, with -2, -3 ... after it
// when several files were moved aside within one second.
fs::path FreeAsideName(const fs::path& file) {
  std::string base = file.string() + ".damaged-" + UtcStamp();
  fs::path candidate = base;
  for (int n = 2;
       fs::exists(fs::symlink_status(candidate)) || fs::exists(candidate.string() + "-wal"); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Renames the file (and SQLite's files beside it) aside; the new name, or empty with `error` set.
fs::path MoveAside(const fs::path& file, std::string& error) {
  fs::path aside = FreeAsideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  for (const char* suffix : kMovedSideFiles) {
    fs::path side = file.string() + suffix;
    if (fs::exists(side, ec)) fs::rename(side, aside.string() + suffix, ec);
  }
  for (const char* suffix : kRemovedSideFiles) fs::remove(file.string() + suffix, ec);
  return aside;
}

DataFolder FolderOf(const Options& options) {
  return ResolveDataFolder(options.dataDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void ReportIgnoredKeys(const SqlitePreferences& store, const fs::path& file, std::ostream& errors) {
  if (store.ignoredKeys().empty()) return;
  errors << "murkfield: " << TerminalText::Escaped(file.string())
         << ": ignoring keys whose value does not match their type:";
  for (const auto& key : store.ignoredKeys()) errors << " " << TerminalText::Escaped(key);
  errors << "\n";
}

int ListPreferences(const Options& options, std::ostream& out, std::ostream& errors) {
  DataFolder folder = FolderOf(options);
  if (!folder.error.empty()) return Fail(errors, folder.error);
  fs::path file = folder.path / kPreferencesFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return 0;  // nothing saved yet
  auto opened = SqlitePreferences::Open(file.string(), SqlitePreferences::Access::ReadOnly);
  if (opened.status == SqlitePreferences::OpenStatus::NotAStore)
    return Fail(errors,
                Quoted(file) + " is " + opened.reason + "; the next game start moves it aside");
  if (!opened.store) return Fail(errors, "cannot read " + Quoted(file) + ": " + opened.reason);
  ReportIgnoredKeys(*opened.store, file, errors);
  for (const auto& entry : opened.store->All()) out << FormatPreferenceLine(entry) << "\n";
  return 0;
}

std::string Trimmed(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The keys of the store read from a copy of the file and its write-ahead log in a folder of its
// own under the system's temporary folder, for when the log beside the store cannot be opened (a
// full disk); nothing when no copy can be made or read.
std::optional<std::vector<PreferenceEntry>> ReadThroughCopy(const fs::path& file) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "murkfield-read-XXXXXX").string();
  if (ec || !::mkdtemp(pattern.data())) return std::nullopt;
  const fs::path folder = pattern;
  const fs::path copy = folder / kPreferencesFileName;
  const fs::path log = file.string() + "-wal";
  std::optional<std::vector<PreferenceEntry>> entries;
  if (fs::copy_file(file, copy, ec) &&
      (!fs::exists(log, ec) || fs::copy_file(log, copy.string() + "-wal", ec))) {
    auto opened = SqlitePreferences::Open(copy.string(), SqlitePreferences::Access::ReadOnly);
    if (opened.store) entries = opened.store->All();
  }
  fs::remove_all(folder, ec);
  return entries;
}

// What the store of a folder that cannot be written holds: its keys, read once, kept in memory.
// The file is read as SQLite reads it; when that cannot be done (the log beside it cannot be made
// on a full disk), from a copy elsewhere; and last from the main file alone, without the log.
std::unique_ptr<PreferencesStore> ReadOnlyCopy(const fs::path& file) {
  auto copy = std::make_unique<MemoryPreferences>();
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return copy;
  auto opened = SqlitePreferences::Open(file.string(), SqlitePreferences::Access::ReadOnly);
  std::optional<std::vector<PreferenceEntry>> entries;
  if (opened.store) entries = opened.store->All();
  if (!entries) entries = ReadThroughCopy(file);
  if (!entries) {
    opened = SqlitePreferences::Open(file.string(), SqlitePreferences::Access::Snapshot);
    if (opened.store) entries = opened.store->All();
  }
  for (auto& entry : entries.value_or(std::vector<PreferenceEntry>{}))
    copy->Set(entry.key, std::move(entry.value));
  return copy;
}

// Opens the store in a folder that takes writes, under the folder's lock, moving a damaged file
// aside first.
OpenedFile OpenStoreIn(const fs::path& folder, std::ostream& errors) {
  std::string held;
  auto lock = DataFolderLock::Take(folder, held);
  if (!lock) return Refused(errors, held);
  fs::path file = folder / kPreferencesFileName;
  std::error_code ec;
  auto opened =
      fs::exists(file, ec) && !fs::is_regular_file(file, ec)
          ? SqlitePreferences::OpenResult{nullptr, SqlitePreferences::OpenStatus::NotAStore,
                                          "not a regular file"}
          : SqlitePreferences::Open(file.string());
  if (opened.status == SqlitePreferences::OpenStatus::NotAStore) {
    std::string moveError;
    fs::path aside = MoveAside(file, moveError);
    if (aside.empty())
      return Refused(errors, Quoted(file) + " is " + opened.reason +
                                 " and cannot be moved aside: " + moveError);
    errors << "murkfield: the saved progress " << Quoted(file) << " is " << opened.reason
           << "; moved it to " << Quoted(aside) << " and starting from defaults\n";
    opened = SqlitePreferences::Open(file.string());
  }
  if (!opened.store)
    return Refused(errors, "cannot open the saved progress " + Quoted(file) + ": " + opened.reason);
  ReportIgnoredKeys(*opened.store, file, errors);
  return {std::move(opened.store), 0, file, std::move(lock)};
}

OpenedFile OpenStoreFile(const Options& options, std::ostream& errors) {
  DataFolder folder = FolderOf(options);
  if (!folder.error.empty()) return Refused(errors, folder.error);
  if (auto fault = PrepareFolder(folder.path); !fault.line.empty())
    return Refused(errors, fault.line);
  return OpenStoreIn(folder.path, errors);
}

int ResetProgress(const Options& options, std::istream& in, std::ostream& out,
                  std::ostream& errors) {
  // Asks before the store is opened: opening moves a damaged file aside, which "no" must not do.
  if (!options.yes) {
    DataFolder folder = FolderOf(options);
    if (!folder.error.empty()) return Fail(errors, folder.error);
    out << "Erase all saved progress and settings in "
        << TerminalText::Escaped((folder.path / kPreferencesFileName).string())
        << "? Type yes to confirm: " << std::flush;
    std::string answer;
    std::getline(in, answer);
    if (Trimmed(answer) != "yes") {
      out << "Not erased: the saved progress is unchanged.\n";
      return 1;
    }
  }
  OpenedFile opened = OpenStoreFile(options, errors);
  if (!opened.store) return opened.exitCode;
  size_t count = opened.store->All().size();
  opened.store->SetErrorStream(errors);
  opened.store->DeleteAll();
  if (opened.store->writeFailing()) return 1;
  // The local services' scores, achievements and consent answer go too.
  if (ServiceDatabase services(opened.file.string()); !services.EraseAll())
    return Fail(errors, "cannot erase the local scores and achievements: " + services.error());
  // And the running level kept for the next start.
  SqliteSavedLevel(*opened.store).Clear();
  out << "Erased " << count << " saved keys.\n";
  return 0;
}

}  // namespace

DataFolder ResolveDataFolder(const std::string& dataDir, const char* xdgDataHome,
                             const char* home) {
  if (!dataDir.empty()) return {fs::path(dataDir), {}};
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute())
    return {fs::path(xdgDataHome) / "murkfield", {}};
  if (home && *home) return {fs::path(home) / ".local" / "share" / "murkfield", {}};
  return {{}, "no data folder: HOME is not set; pass --data-dir DIR"};
}

// The analyser loses the read-only copy's owner in its conversion to the store's base class.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
OpenedStore OpenPreferences(const Options& options, std::ostream& errors) {
  // A folder that exists but takes no writes (a read-only disk) still plays, from what it holds.
  DataFolder folder = FolderOf(options);
  if (!folder.error.empty()) return {nullptr, Fail(errors, folder.error), {}, nullptr};
  FolderFault fault = PrepareFolder(folder.path);
  fs::path file = folder.path / kPreferencesFileName;
  if (fault.readOnly) {
    errors << "murkfield: " << fault.line << "; playing on, but nothing will be saved\n";
    return {ReadOnlyCopy(file), 0, file, nullptr};
  }
  if (!fault.line.empty()) return {nullptr, Fail(errors, fault.line), {}, nullptr};
  OpenedFile opened = OpenStoreIn(folder.path, errors);
  return {std::move(opened.store), opened.exitCode, opened.file, std::move(opened.lock)};
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

OpenedStore OpenPreferences(const Options& options) { return OpenPreferences(options, std::cerr); }

std::string FormatPreferenceLine(const PreferenceEntry& entry) {
  std::string line = TerminalText::Escaped(entry.key) + "\t";
  if (auto* i = std::get_if<std::int32_t>(&entry.value)) return line + "int\t" + std::to_string(*i);
  if (auto* f = std::get_if<float>(&entry.value)) return line + "float\t" + FloatText::Shortest(*f);
  return line + "text\t" + TerminalText::Escaped(std::get<std::string>(entry.value));
}

int RunPreferencesCommand(const Options& options, std::istream& in, std::ostream& out,
                          std::ostream& errors) {
  if (!options.listPrefs && !options.resetProgress) return -1;
  if (options.resetProgress) {
    if (int code = ResetProgress(options, in, out, errors); code != 0 || !options.listPrefs)
      return code;
  }
  return ListPreferences(options, out, errors);
}

int RunPreferencesCommand(const Options& options) {
  return RunPreferencesCommand(options, std::cin, std::cout, std::cerr);
}

}  // namespace mf
