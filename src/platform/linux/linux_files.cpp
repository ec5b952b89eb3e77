// Files by path on Linux: the game's folder and its journal through the
// system's file calls (platform/directory_file_system.h,
// directory_journal_storage.h); vizer.conf saved as vizer5.sav is (a link
// stays, a file of several links is written in place, the mode is kept, a
// killed save's temporary is swept away by the next); settings read only
// from plain files, without waiting; new files claimed with O_EXCL, which
// also refuses to follow a link at the name.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/linux/descriptor.h"
#include "platform/system.h"

namespace vizer {
namespace {

class LinuxFiles final : public Files {
 public:
  using Files::Files;
  SmallFile read_small_file(const std::string& path, std::size_t longest) const override;
  NewFile create_new_file(const std::string& path) const override;
  void remove_file(const std::string& path) const override;
};

}  // namespace

SmallFile LinuxFiles::read_small_file(const std::string& path, std::size_t longest) const {
  SmallFile result;
  // Without waiting, so that a FIFO under the name cannot hold up the start.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
    result.outcome = errno == ENOENT ? SmallFile::Outcome::missing : SmallFile::Outcome::failed;
    result.reason = std::strerror(errno);
    return result;
  }
  // Only a plain file holds settings; a device could feed the game without end.
  if (!S_ISREG(status.st_mode)) {
    result.outcome = SmallFile::Outcome::failed;
    result.reason = S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "not a plain file";
    return result;
  }
  std::array<char, 4096> buffer;
  for (;;) {
    const std::size_t room = std::min(buffer.size(), longest + 1 - result.text.size());
    const ssize_t got = ::read(file.get(), buffer.data(), room);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.outcome = SmallFile::Outcome::failed;
      result.reason = std::strerror(errno);
      break;
    }
    if (got == 0) break;
    result.text.append(buffer.data(), static_cast<std::size_t>(got));
    if (result.text.size() > longest) {
      result.outcome = SmallFile::Outcome::too_long;
      result.text.clear();
      break;
    }
  }
  return result;
}

NewFile LinuxFiles::create_new_file(const std::string& path) const {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return NewFile{nullptr, errno == EEXIST, std::strerror(errno)};
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const std::string reason = std::strerror(errno);
    close(fd);
    unlink(path.c_str());
    return NewFile{nullptr, false, reason};
  }
  return NewFile{file, false, {}};
}

void LinuxFiles::remove_file(const std::string& path) const {
  unlink(path.c_str());
}

const Files& system_files() {
  static const LinuxFiles files(system_file_calls());
  return files;
}

}  // namespace vizer
