#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/TerminalText.h"

namespace mf {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                     std::string& error) {
  const std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    if (!held) return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));  // no locks here
    char pid[32] = {};
    const ssize_t read = ::pread(fd, pid, sizeof pid - 1, 0);
    ::close(fd);
    std::string who =
        read > 0 ? " (process " + TerminalText::Escaped(std::string(pid, size_t(read))) + ")" : "";
    error = "another game" + who + " is using the data folder '" +
            TerminalText::Escaped(folder.string()) +
            "'; close it first, or pass --data-dir DIR for a folder of its own";
    return nullptr;
  }
  // Says which process holds it, for the message a second game prints.
  const std::string self = std::to_string(::getpid());
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t written = ::pwrite(fd, self.data(), self.size(), 0);  // a hint only
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace mf
