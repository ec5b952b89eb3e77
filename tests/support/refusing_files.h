#pragma once
// A directory that takes no new file, or a file that may not be written, for
// as long as the object lives. The permission bits do it for a player;
// root, whom they do not stop, gets the file system's immutable flag instead,
// where the file system has one (ok() is false where neither works).

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace vizer::testing {

class RefusingChanges {
 public:
  RefusingChanges(std::filesystem::path path, mode_t refusing_mode) : path_(std::move(path)) {
    struct stat status {};
    if (::stat(path_.c_str(), &status) != 0) return;
    mode_ = status.st_mode & 07777;
    if (::geteuid() != 0) {
      ok_ = ::chmod(path_.c_str(), refusing_mode) == 0;
      return;
    }
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int flags = 0;
    if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
    flags |= FS_IMMUTABLE_FL;
    ok_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ~RefusingChanges() {
    undo();
    if (fd_ >= 0) ::close(fd_);
  }
  RefusingChanges(const RefusingChanges&) = delete;
  RefusingChanges& operator=(const RefusingChanges&) = delete;

  bool ok() const { return ok_; }
  void undo() {
    if (!ok_) return;
    ok_ = false;
    if (fd_ < 0) {
      ::chmod(path_.c_str(), mode_);
      return;
    }
    int flags = 0;
    if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
  }

 private:
  std::filesystem::path path_;
  mode_t mode_ = 0;
  int fd_ = -1;
  bool ok_ = false;
};

struct RefusingNewFiles : RefusingChanges {
  explicit RefusingNewFiles(std::filesystem::path directory)
      : RefusingChanges(std::move(directory), 0555) {}
};

struct RefusingWrites : RefusingChanges {
  explicit RefusingWrites(std::filesystem::path file) : RefusingChanges(std::move(file), 0444) {}
};

}  // namespace vizer::testing
