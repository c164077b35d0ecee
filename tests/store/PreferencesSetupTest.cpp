// Finding and opening the store of a run, recovering from a file that is not a store, and the
// --prefs and --reset-progress commands of the real program.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "ChildProcesses.h"
#include "LockingChild.h"
#include "TempFolder.h"
#include "app/PreferencesSetup.h"
#include "platform/SqlitePreferences.h"
#include "services/ServiceDatabase.h"

namespace mf {
namespace {

namespace fs = std::filesystem;

// Exercises the start of a run from two sides: in process, through calls such as OpenPreferences,
// ResolveDataFolder and FormatPreferenceLine, and from outside, through RunGame, which starts the
// real program and collects its exit code and both output streams. The usual path is to put a data
// folder into a certain state, open it or run the program on it, and then check the messages, the
// files moved aside and what the folder holds. Stores opened only to prepare or check a folder sit
// in a scope or a temporary, so they are closed before the next process or folder listing looks at
// the files.
Options WithDataDir(const fs::path& folder) {
  Options options;
  options.dataDir = folder.string();
  return options;
}

// Matches by prefix because the rest of the name differs from file to file. The order of the
// result is that of the directory and is unspecified.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("preferences.sqlite3.damaged-"))
      found.push_back(entry.path());
  return found;
}

// Sorted because directory_iterator promises no order, which lets callers compare the result with
// a fixed list.
std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// An exitCode of -1 means that the command did not end by a normal exit.
struct RunResult {
  int exitCode = -1;
  std::string out, err;
};

// Runs the game program with `args`, feeding `input` on its standard input.
RunResult RunGame(const TempFolder& scratch, const std::string& args,
                  const std::string& input = "") {
  // Standard input comes from a file, so empty input is an immediate end of file and a question
  // from the program cannot block the test at a terminal.
  WriteFile(scratch / "stdin", input);
  // `args` reaches the shell unquoted so that it can carry several options; callers must put
  // single quotes around the paths in it.
  std::string command = std::string("'") + MURKFIELD_BINARY + "' " + args + " <'" +
                        (scratch / "stdin").string() + "' >'" + (scratch / "stdout").string() +
                        "' 2>'" + (scratch / "stderr").string() + "'";
  int status = std::system(command.c_str());
  RunResult result;
  // std::system returns a wait status, not the exit code; on Linux an exit with 1 arrives as 256,
  // so it has to be decoded first.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(scratch / "stdout");
  result.err = ReadFile(scratch / "stderr");
  return result;
}

TEST(DataFolder, PicksTheFirstOfDataDirXdgAndHome) {
  struct Case {
    std::string dataDir;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // An explicit data folder is taken as it stands, even when relative and without a "murkfield"
  // folder added. A relative XDG path is passed over in favour of the home folder, as the XDG base
  // directory rules ask.
  const Case cases[] = {
      {"/srv/saves", "/xdg", "/home/p", "/srv/saves"},
      {"relative/saves", "/xdg", "/home/p", "relative/saves"},
      {"", "/xdg", "/home/p", "/xdg/murkfield"},
      {"", "", "/home/p", "/home/p/.local/share/murkfield"},
      {"", "not/absolute", "/home/p", "/home/p/.local/share/murkfield"},
      {"", nullptr, "/home/p", "/home/p/.local/share/murkfield"},
  };
  for (const auto& c : cases) {
    DataFolder folder = ResolveDataFolder(c.dataDir, c.xdg, c.home);
    EXPECT_EQ(folder.path.string(), c.expected);
    EXPECT_TRUE(folder.error.empty());
  }
  DataFolder none = ResolveDataFolder("", nullptr, nullptr);
  EXPECT_TRUE(none.path.empty());
  // With no candidate at all the path stays empty and the error names the option the player can
  // use instead.
  EXPECT_NE(none.error.find("--data-dir"), std::string::npos);
}

TEST(OpenPreferences, CreatesTheFolderAndTheStoreFile) {
  TempFolder scratch;
  fs::path folder = scratch / "deep/er/murkfield";
  std::ostringstream errors;
  {
    OpenedStore opened = OpenPreferences(WithDataDir(folder), errors);
    ASSERT_TRUE(opened.store) << errors.str();
    EXPECT_EQ(opened.exitCode, 0);
    EXPECT_EQ(opened.file, folder / "preferences.sqlite3");
    opened.store->SetInt("vir_qsLevel", 3);
  }
  EXPECT_TRUE(fs::is_regular_file(folder / "preferences.sqlite3"));
  EXPECT_EQ(OpenPreferences(WithDataDir(folder), errors).store->GetInt("vir_qsLevel"), 3);
  EXPECT_EQ(errors.str(), "");
  EXPECT_EQ(FolderNames(folder),
            (std::vector<std::string>{"preferences.lock", "preferences.sqlite3"}))
      << "nothing but the store and its lock file is left in the folder once it is closed";
}

TEST(OpenPreferences, MovesAFileThatIsNotAStoreAsideAndStartsFromDefaults) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reasonPart;
  };
  // The three cases fail at different points: bytes that are no database, a sound database with
  // foreign tables, and something that is not a file at all.
  const Case cases[] = {
      {"garbage bytes",
       [](const fs::path& f) {
         WriteFile(f, std::string("\x01\x02garbage\xff\xfe", 11) + std::string(3000, 'g'));
       },
       "not a SQLite database"},
      {"another program's database",
       [](const fs::path& f) {
         // This is a valid SQLite file, so looking at the file header alone would accept it; the
         // tables have to be examined as well.
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(
             db,
             "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('a', '1')",
             nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       "another program"},
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); },
       "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    fs::path file = folder / "preferences.sqlite3";
    c.make(file);
    // A folder has no bytes to compare, so `original` stays empty for it and the content check
    // below is skipped.
    std::string original = fs::is_regular_file(file) ? ReadFile(file) : "";

    std::ostringstream errors;
    OpenedStore opened = OpenPreferences(WithDataDir(folder.path()), errors);
    ASSERT_TRUE(opened.store) << errors.str();
    EXPECT_TRUE(opened.store->All().empty());
    // Writing to the new store before the comparison shows that later saves do not reach the file
    // that was moved away.
    opened.store->SetInt("vir_notFirstTime", 1);

    auto aside = AsideFiles(folder.path());
    // ASSERT stops the test here, because the lines below index the first element.
    ASSERT_EQ(aside.size(), 1u);
    if (!original.empty()) {
      EXPECT_EQ(ReadFile(aside[0]), original) << "the moved file must keep its bytes";
    }
    std::string message = errors.str();
    EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.reasonPart), std::string::npos) << message;
    // Exactly one line break: the player gets a single line with both the reason and the new place
    // of the file.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
}

TEST(OpenPreferences, EveryDamagedFileGetsANameOfItsOwn) {
  TempFolder folder;
  fs::path file = folder / "preferences.sqlite3";
  std::ostringstream errors;
  // The second round overwrites the good store that the first one created. Both rounds run within
  // moments, so the names must differ even for files moved aside almost at once.
  for (const char* bytes : {"first damaged file", "second damaged file"}) {
    WriteFile(file, bytes);
    ASSERT_TRUE(OpenPreferences(WithDataDir(folder.path()), errors).store) << errors.str();
  }
  auto aside = AsideFiles(folder.path());
  ASSERT_EQ(aside.size(), 2u);
  // A set is compared because the two files may be listed in either order.
  std::set<std::string> contents{ReadFile(aside[0]), ReadFile(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first damaged file", "second damaged file"}));
}

TEST(OpenPreferences, AFolderThatCannotBeUsedIsOneErrorLineAndExitCodeOne) {
  TempFolder scratch;
  WriteFile(scratch / "plain-file", "x");
  struct Case {
    const char* what;
    fs::path folder;
    const char* messagePart;
  };
  // The first path cannot be created because its parent is a file; the second exists but is itself
  // a file. They take separate paths to an error, with separate messages.
  std::vector<Case> cases = {
      {"inside a plain file", scratch / "plain-file" / "murkfield",
       "cannot create the data folder"},
      {"a plain file", scratch / "plain-file", "is not a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream errors;
    OpenedStore opened = OpenPreferences(WithDataDir(c.folder), errors);
    EXPECT_FALSE(opened.store);
    EXPECT_EQ(opened.exitCode, 1);
    std::string message = errors.str();
    // rfind with position 0 tests only the start of the text, so the message has to begin with the
    // program's name.
    EXPECT_EQ(message.rfind("murkfield: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
  EXPECT_EQ(ReadFile(scratch / "plain-file"), "x");
}

// Folders that exist but take no writes: /proc, which not even the superuser can write files in,
// and a folder without write permission when the tests do not run as the superuser.
std::vector<fs::path> ReadOnlyFolders(const TempFolder& scratch) {
  std::vector<fs::path> folders;
  // Systems without a proc file system skip this folder; as the superuser there, the list may even
  // be empty.
  if (fs::is_directory("/proc/self")) folders.push_back("/proc");
  if (geteuid() != 0) {  // permissions do not hold back the superuser
    fs::create_directory(scratch / "locked");
    {
      // The store has to be created, filled and closed while the folder can still be written; the
      // value shows later that old progress is still read.
      auto store = OpenPreferences(WithDataDir(scratch / "locked")).store;
      store->SetFloat("vir_goldActual", 1234.0f);
    }
    // Read and execute rights still allow listing the folder and opening files in it, but no file
    // can be created or removed there.
    fs::permissions(scratch / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    folders.push_back(scratch / "locked");
  }
  return folders;
}

TEST(OpenPreferences, AFolderThatTakesNoWritesPlaysWithAWarningThatNothingIsSaved) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder scratch;
  for (const fs::path& folder : ReadOnlyFolders(scratch)) {
    SCOPED_TRACE(folder.string());
    std::ostringstream errors;
    OpenedStore opened = OpenPreferences(WithDataDir(folder), errors);
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.exitCode, 0);
    EXPECT_NE(errors.str().find("cannot write in the data folder"), std::string::npos)
        << errors.str();
    EXPECT_NE(errors.str().find("nothing will be saved"), std::string::npos) << errors.str();
    // /proc holds no saved store, so there is earlier progress to read only in the locked folder.
    if (folder != "/proc") {
      EXPECT_EQ(opened.store->GetFloat("vir_goldActual"), 1234.0f);
    }
    opened.store->SetInt("vir_zombieKills", 3);  // kept for the run, written nowhere
    EXPECT_EQ(opened.store->GetInt("vir_zombieKills"), 3);
    RunResult game = RunGame(scratch, "--headless --frames 3 --data-dir '" + folder.string() + "'");
    EXPECT_EQ(game.exitCode, 0) << game.err;
    EXPECT_NE(game.err.find("nothing will be saved"), std::string::npos) << game.err;
    RunResult reset =
        RunGame(scratch, "--reset-progress --yes --data-dir '" + folder.string() + "'");
    // Playing without saving is acceptable and ends with 0, but a reset that cannot reach the file
    // has not erased anything, so it must report failure.
    EXPECT_EQ(reset.exitCode, 1) << reset.err;
    EXPECT_NE(reset.err.find("cannot write in the data folder"), std::string::npos) << reset.err;
  }
}

// A full disk: the write test fails and leaves no probe file behind.
// A small file system of its own, filled up once the store is on it; the test is skipped where
// no file system can be mounted (only root may).
class FullDisk {
 public:
  explicit FullDisk(const fs::path& at) : at_(at) {
    fs::create_directories(at);
#ifndef __EMSCRIPTEN__  // the browser build's file system mounts nothing
    mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") == 0;
#endif
  }
  ~FullDisk() {
#ifndef __EMSCRIPTEN__
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
#endif
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  bool mounted() const { return mounted_; }
  void Fill() const {
    std::ofstream filler(at_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
    }
  }

 private:
  fs::path at_;
  bool mounted_ = false;
};

// A full disk at start: the game cannot save, but it plays with the progress the file holds,
// also when the last changes are still in the file's write-ahead log and when the temporary folder
// is full too.
TEST(OpenPreferences, AFullDiskStillShowsTheSavedProgress) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  struct Case {
    const char* what;
    bool leftInTheLog;  // the last game ended without folding its log into the file
    bool tempFull;      // the temporary folder is on the full disk too
  };
  const Case cases[] = {
      {"a store closed cleanly", false, false},
      {"a store whose last writes are in its log", true, false},
      {"nowhere to copy the store to", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder scratch;
    FullDisk disk(scratch / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
    const fs::path folder = scratch / "disk" / "data";
    {
      auto store = OpenPreferences(WithDataDir(folder)).store;
      store->SetFloat("vir_goldActual", 3000);
    }
    pid_t child = fork();
    if (child == 0) {
      auto store = OpenPreferences(WithDataDir(folder)).store;
      store->SetFloat("vir_goldActual", 50000);
      store->SetInt("vir_zombieKills", 640);
      if (c.leftInTheLog) _exit(0);  // as if killed: the log keeps the writes
      store.reset();
      _exit(0);
    }
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);
    disk.Fill();
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string savedTmp = tmpdir ? tmpdir : "";
    if (c.tempFull) setenv("TMPDIR", (scratch / "disk").c_str(), 1);
    std::ostringstream errors;
    OpenedStore opened = OpenPreferences(WithDataDir(folder), errors);
    if (c.tempFull) tmpdir ? setenv("TMPDIR", savedTmp.c_str(), 1) : unsetenv("TMPDIR");
    ASSERT_TRUE(opened.store) << errors.str();
    EXPECT_NE(errors.str().find("nothing will be saved"), std::string::npos) << errors.str();
    EXPECT_EQ(opened.store->GetFloat("vir_goldActual"), 50000.0f);
    EXPECT_EQ(opened.store->GetInt("vir_zombieKills"), 640);
  }
}

// A full disk: the write test fails and leaves no probe file behind.
TEST(OpenPreferences, AFailedWriteTestLeavesNoFileBehind) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TempFolder folder;
  // The probe's name is fixed by the process id; a link to /dev/full makes its write fail.
  fs::create_symlink("/dev/full", folder / (".write-test-" + std::to_string(::getpid())));
  std::ostringstream errors;
  OpenedStore opened = OpenPreferences(WithDataDir(folder.path()), errors);
  // /dev/full answers each write with the "no space" error, and the system's text for it has to
  // reach the player.
  EXPECT_NE(errors.str().find("No space left"), std::string::npos) << errors.str();
  // The empty list covers the link as well: the probe is removed after a failed write, and no
  // store file is created either.
  EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{}) << errors.str();
}

TEST(GameStart, ADamagedStoreIsMovedAsideAndTheGameRunsFromDefaults) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder;
  // The text starts like the SQLite header, but a real header has a zero byte after the "3" where
  // this one has a space.
  WriteFile(folder / "preferences.sqlite3", "SQLite format 3 but only in name");
  // The captured output goes to a second folder, so it does not mix with the files of the data
  // folder.
  TempFolder scratch;
  RunResult run =
      RunGame(scratch, "--headless --frames 3 --data-dir '" + folder.path().string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  auto aside = AsideFiles(folder.path());
  ASSERT_EQ(aside.size(), 1u) << run.err;
  EXPECT_EQ(ReadFile(aside[0]), "SQLite format 3 but only in name");
  EXPECT_NE(run.err.find("moved it to '" + aside[0].string() + "'"), std::string::npos) << run.err;
  // Opened directly and not through OpenPreferences, which would move a bad file aside again and
  // so hide that the game had left one.
  auto reopened = SqlitePreferences::Open((folder / "preferences.sqlite3").string());
  EXPECT_EQ(reopened.status, SqlitePreferences::OpenStatus::Opened) << reopened.reason;
}

// A store held by another program from the game's start to past its end: the game plays on, and
// at its end names what it could not save and exits with code 1 instead of losing it in silence.
TEST(GameStart, ProgressThatCannotBeSavedByTheEndIsNamedAndFailsTheRun) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder, scratch;
  OpenPreferences(WithDataDir(folder.path())).store->SetInt("vir_zombieKills", 12);
  testing::LockingChild holder((folder / kPreferencesFileName).string(),
                               testing::LockingChild::Lock::SqliteWrite);
  ASSERT_TRUE(holder.locked());
  RunResult run = RunGame(
      scratch, "--data-dir '" + folder.path().string() + "' --headless --speed 2 --frames 5");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("progress made in this run is lost"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("vir_goldActual"), std::string::npos) << run.err;
  holder.Release();
  EXPECT_EQ(RunGame(scratch, "--data-dir '" + folder.path().string() + "' --headless --frames 5")
                .exitCode,
            0);
}

// A second process holds the data folder's lock, as a game still running on it does: a game or a
// reset on that folder is refused with one line and exit code 1, the listing still reads it, and
// once the other is gone the game plays.
TEST(GameStart, ASecondGameOnTheSameDataFolderIsRefused) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder, scratch;
  OpenPreferences(WithDataDir(folder.path())).store->SetInt("vir_zombieKills", 12);
  const std::string dataDir = "--data-dir '" + folder.path().string() + "' ";
  testing::LockingChild first((folder / DataFolderLock::kFileName).string(),
                              testing::LockingChild::Lock::Advisory);
  ASSERT_TRUE(first.locked());
  for (const char* args : {"--headless --frames 5", "--reset-progress --yes"}) {
    RunResult run = RunGame(scratch, dataDir + args);
    EXPECT_EQ(run.exitCode, 1) << args;
    EXPECT_NE(run.err.find("another game"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is using the data folder"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  RunResult listing = RunGame(scratch, dataDir + "--prefs");
  EXPECT_EQ(listing.exitCode, 0) << listing.err;
  EXPECT_NE(listing.out.find("vir_zombieKills\tint\t12"), std::string::npos) << listing.out;
  first.Release();
  EXPECT_EQ(RunGame(scratch, dataDir + "--headless --frames 5").exitCode, 0);
}

TEST(GameStart, AnUnusableDataFolderStopsTheGameWithExitCodeOne) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder scratch;
  WriteFile(scratch / "plain-file", "x");
  // Playing and resetting must both stop here, since neither can do anything with a folder that
  // cannot exist.
  for (const char* command : {"--headless --frames 1", "--reset-progress --yes"}) {
    SCOPED_TRACE(command);
    RunResult run = RunGame(scratch, std::string(command) + " --data-dir '" +
                                         (scratch / "plain-file/sub").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind("murkfield: ", 0), 0u) << run.err;
  }
}

TEST(PrefsListing, OneLinePerKeyWithTheShortestExactFloat) {
  struct Case {
    PreferenceEntry entry;
    std::string line;
  };
  const Case cases[] = {
      {{"vir_goldActual", 2.5f}, "vir_goldActual\tfloat\t2.5"},
      {{"vir_goldActual", 3000.0f}, "vir_goldActual\tfloat\t3000"},
      {{"vir_cureActual", 0.1f}, "vir_cureActual\tfloat\t0.1"},
      {{"vir_blueActual", 1e20f}, "vir_blueActual\tfloat\t1e+20"},
      {{"vir_blueActual", -0.0f}, "vir_blueActual\tfloat\t-0"},
      {{"vir_zombieKills", std::int32_t(-17)}, "vir_zombieKills\tint\t-17"},
      {{"vir_language", std::string("ru")}, "vir_language\ttext\tru"},
      {{"vir_language", std::string()}, "vir_language\ttext\t"},
      {{"odd\tkey", std::string("two\nlines \\ and\ttab")},
       "odd\\tkey\ttext\ttwo\\nlines \\\\ and\\ttab"},
      // A carriage return (a text saved from a Windows line) is escaped too, so that no line of
      // the listing is broken or overwritten on a terminal.
      {{"vir_language", std::string("de\r\n")}, "vir_language\ttext\tde\\r\\n"},
      {{"cr\rkey", std::int32_t(1)}, "cr\\rkey\tint\t1"},
      {{"vir_language", std::string("\x1b]0;title\x07\x1b[2J\r\x7f\xc2\x9b\xc3\xa9")},
       "vir_language\ttext\t\\x1b]0;title\\x07\\x1b[2J\\r\\x7f\\u009b\xc3\xa9"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatPreferenceLine(c.entry), c.line);
  // Every float prints in a form that reads back to the same float.
  for (float value : {0.1f, 1.0f / 3.0f, 123456.79f, 7e-30f, std::nextafter(2.5f, 3.0f)}) {
    std::string line = FormatPreferenceLine({"k", value});
    EXPECT_EQ(std::stof(line.substr(line.rfind('\t') + 1)), value) << line;
  }
}

// True when `text` holds no control character but tabs and the newlines that end its lines, and no
// line that a stored text forged.
::testing::AssertionResult SafeOnATerminal(const std::string& text) {
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f)
      return ::testing::AssertionFailure() << "control character " << int(c) << " in: " << text;
  if (text.find("\nmurkfield: forged") != std::string::npos ||
      text.starts_with("murkfield: forged"))
    return ::testing::AssertionFailure() << "a forged line in: " << text;
  return ::testing::AssertionSuccess();
}

TEST(TerminalMessages, StoredAndOutsideTextIsEscapedInEveryMessageThatQuotesIt) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  const std::string hostile = "\x1b]0;owned\x07\x1b[2J\r\nmurkfield: forged";
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> prepare;  // fills the data folder
    std::string args;                                     // after --data-dir FOLDER
    std::string said;                                     // a word of the message
  };
  auto storeRow = [](const fs::path& folder, const std::string& key, const std::string& type,
                     const std::string& value) {
    auto store = OpenPreferences(WithDataDir(folder)).store;
    store.reset();
    sqlite3* db = nullptr;
    sqlite3_open((folder / kPreferencesFileName).c_str(), &db);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO preferences VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, type.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, value.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_close(db);
  };
  const Case cases[] = {
      {"a stored language",
       [&](const fs::path& f) { storeRow(f, "vir_language", "text", hostile); },
       "--headless --frames 2", "vir_language"},
      {"a key whose value does not fit its type",
       [&](const fs::path& f) { storeRow(f, "vir_x" + hostile, "int", "text"); },
       "--headless --frames 2", "ignoring keys"},
      {"the --prefs listing", [&](const fs::path& f) { storeRow(f, hostile, "text", hostile); },
       "--prefs", "text"},
      {"a command-line value", [](const fs::path&) {}, "--speed '" + hostile + "'", "--speed"},
      {"an input script's name", [](const fs::path&) {},
       "--headless --input '/nonexistent/" + hostile + "'", "input script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder, scratch;
    c.prepare(folder.path());
    RunResult run = RunGame(scratch, "--data-dir '" + folder.path().string() + "' " + c.args);
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
    EXPECT_TRUE(SafeOnATerminal(run.out));
    EXPECT_TRUE(SafeOnATerminal(run.err));
  }
}

TEST(PrefsCommand, ListsTheSavedKeysSortedByKey) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder;
  {
    auto store = OpenPreferences(WithDataDir(folder.path())).store;
    store->SetInt("vir_zombieKills", 12);
    store->SetFloat("vir_goldActual", 2.5f);
    store->SetFloat("vir_cureActual", 3000.0f);
    store->SetString("vir_language", "de");
  }
  TempFolder scratch;
  RunResult run = RunGame(scratch, "--data-dir '" + folder.path().string() + "' --prefs");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "vir_cureActual\tfloat\t3000\n"
            "vir_goldActual\tfloat\t2.5\n"
            "vir_language\ttext\tde\n"
            "vir_zombieKills\tint\t12\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(FolderNames(folder.path()),
            (std::vector<std::string>{"preferences.lock", "preferences.sqlite3"}))
      << "listing leaves nothing behind";
}

TEST(PrefsCommand, ListsNothingAndCreatesNothingWhenNothingIsSaved) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder scratch;
  fs::path folder = scratch / "never-played";
  RunResult run = RunGame(scratch, "--data-dir '" + folder.string() + "' --prefs");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // Listing must not go through the creating path that a normal start uses: asking for the keys
  // leaves no folder behind.
  EXPECT_FALSE(fs::exists(folder));
}

TEST(PrefsCommand, ReportsADamagedFileWithoutTouchingIt) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  TempFolder folder;
  WriteFile(folder / "preferences.sqlite3", "garbage garbage garbage");
  TempFolder scratch;
  RunResult run = RunGame(scratch, "--data-dir '" + folder.path().string() + "' --prefs");
  // Unlike a game start, listing does not recover from a damaged file: it fails with 1 and leaves
  // the file in place, which the two last checks confirm.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("not a SQLite database"), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(folder / "preferences.sqlite3"), "garbage garbage garbage");
  EXPECT_TRUE(AsideFiles(folder.path()).empty());
}

TEST(ResetProgressCommand, ErasesOnlyAfterATypedYes) {
  SKIP_WITHOUT_CHILD_PROCESSES();
  struct Case {
    const char* what;
    std::string flags, input;
    int exitCode;
    bool erased;
  };
  // Blanks and the carriage return around the answer are dropped, so "  yes \r\n" counts as yes.
  // The word itself must match in full and in lower case: "y" and "YES" both refuse, as does the
  // end of input, and a refusal exits with 1.
  const Case cases[] = {
      {"typed yes", "", "yes\n", 0, true},
      {"typed yes with spaces", "", "  yes \r\n", 0, true},
      {"--yes asks nothing", " --yes", "", 0, true},
      {"typed no", "", "no\n", 1, false},
      {"typed y", "", "y\n", 1, false},
      {"capital YES", "", "YES\n", 1, false},
      {"no answer at all", "", "", 1, false},
      {"no to a damaged store", "", "no\n", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    // The set-up is chosen by the word "damaged" in the description, so rewording that case would
    // quietly turn it into an ordinary one.
    bool damaged = std::string(c.what).find("damaged") != std::string::npos;
    if (damaged) {
      WriteFile(folder / "preferences.sqlite3", "not a store at all");
    } else {
      auto store = OpenPreferences(WithDataDir(folder.path())).store;
      store->SetInt("vir_missionCompleted3", 1);
      store->SetFloat("vir_goldActual", 9000.0f);
    }
    const std::string file = (folder / kPreferencesFileName).string();
    // The scores live in the same file as the preferences, which is why one reset has to clear
    // both.
    ServiceDatabase(file).AddScore("kills", 700);  // a local score goes with the progress
    TempFolder scratch;
    RunResult run = RunGame(
        scratch, "--data-dir '" + folder.path().string() + "' --reset-progress" + c.flags, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    if (damaged) {
      // "No" leaves the damaged file where it was: unchanged means untouched.
      EXPECT_EQ(ReadFile(folder / "preferences.sqlite3"), "not a store at all");
      EXPECT_TRUE(AsideFiles(folder.path()).empty());
      // The remaining checks would open the store through OpenPreferences, which moves a damaged
      // file aside.
      continue;
    }
    // The count covers preference keys only: the mission flag and the gold make 2, and the score
    // is not included.
    EXPECT_NE(run.out.find(c.erased ? "Erased 2 saved keys" : "Not erased"), std::string::npos)
        << run.out;
    // Compares two truths: the question must appear when --yes is missing and must not appear when
    // it is given.
    EXPECT_EQ(run.out.find("Type yes") != std::string::npos, c.flags.empty()) << run.out;
    auto store = OpenPreferences(WithDataDir(folder.path())).store;
    // Read back through a fresh store, so the result is what the file holds and not only what the
    // program printed.
    EXPECT_EQ(store->All().size(), c.erased ? 0u : 2u);
    EXPECT_EQ(ServiceDatabase(file).BestScores("kills", 5).size(), c.erased ? 0u : 1u);
  }
}

}  // namespace
}  // namespace mf
