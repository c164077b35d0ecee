#pragma once
// The lock a game holds on its data folder while it runs: an advisory lock (flock) on the file
// "preferences.lock" beside the store, so that a second game on the same folder is refused
// instead of the two overwriting each other's progress. The lock goes with the process, however
// it ends. A folder where the lock file cannot be made (one that takes no writes) is not locked:
// nothing is saved there anyway.

#include <filesystem>
#include <memory>
#include <string>

namespace mf {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "preferences.lock";

  // Takes the folder's lock; null, with `error` set to one line, when another game holds it.
  static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder,
                                              std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;  // -1 when the folder could not be locked
};

}  // namespace mf
