#pragma once
// What the tests of the save do to real files in the system's own way, so
// that one test serves every system: which file a name is and how many
// names it has, a symbolic link, a file locked as a game's save locks it, a
// file the game cannot read, a save the file system refuses.

#include <filesystem>
#include <string>

#include "host/failure.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/save_lock.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/refusing_files.h"
#endif

namespace vizer::testing {

#ifdef _WIN32

// A handle of the test's own on a file, closed when it goes.
class Held {
 public:
  Held(const std::filesystem::path& path, DWORD access, DWORD share)
      : handle_(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~Held() { release(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE handle() const { return handle_; }
  void release() {
    if (held()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

inline BY_HANDLE_FILE_INFORMATION status_of(const std::filesystem::path& path) {
  BY_HANDLE_FILE_INFORMATION status{};
  const Held file(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  if (file.held()) GetFileInformationByHandle(file.handle(), &status);
  return status;
}

inline std::uint64_t file_identity(const std::filesystem::path& path) {
  const BY_HANDLE_FILE_INFORMATION status = status_of(path);
  return (std::uint64_t{status.nFileIndexHigh} << 32) | status.nFileIndexLow;
}

inline unsigned link_count(const std::filesystem::path& path) {
  return status_of(path).nNumberOfLinks;
}

// Windows lets only some players make symbolic links, and wine makes none.
inline bool make_symbolic_link(const std::string& to, const std::filesystem::path& link) {
  std::filesystem::path target(to);
  CreateSymbolicLinkW(link.c_str(), target.make_preferred().c_str(), 0);
  const DWORD made = GetFileAttributesW(link.c_str());
  return made != INVALID_FILE_ATTRIBUTES && (made & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// A file locked as a live game's save locks its temporary.
class LockedAsASave {
 public:
  explicit LockedAsASave(const std::filesystem::path& path)
      : file_(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) {
    ok_ = file_.held() && lock_byte(file_.handle(), save_lock_high, save_lock_low);
  }
  bool ok() const { return ok_; }

 private:
  Held file_;
  bool ok_ = false;
};

// A file the game cannot read: another program holds it, sharing it with
// nobody, while the game starts, and lets it go once the game has tried.
class Unreadable {
 public:
  explicit Unreadable(const std::filesystem::path& path) : file_(path, GENERIC_READ, 0) {}
  bool ok() const { return file_.held(); }
  // What the game's read meets.
  static constexpr int failure = failure::permission_denied;
  void tried() { file_.release(); }
  // The file kept aside, readable for the test.
  static void let_read(const std::filesystem::path&) {}

 private:
  Held file_;
};

// A save that the file system refuses: the file is read-only.
class RefusedSave {
 public:
  RefusedSave(const std::filesystem::path&, const std::filesystem::path& file) : file_(file) {
    ok_ = SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_READONLY) != 0;
  }
  ~RefusedSave() { undo(); }
  RefusedSave(const RefusedSave&) = delete;
  RefusedSave& operator=(const RefusedSave&) = delete;
  bool ok() const { return ok_; }
  void undo() {
    if (ok_) SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_NORMAL);
    ok_ = false;
  }

 private:
  std::filesystem::path file_;
  bool ok_ = false;
};

// A save's temporary has a name from the start.
inline constexpr bool saves_without_a_name = false;

inline bool is_hidden(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

#else

inline struct stat status_of(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status;
}

inline std::uint64_t file_identity(const std::filesystem::path& path) {
  return status_of(path).st_ino;
}

inline unsigned link_count(const std::filesystem::path& path) {
  return static_cast<unsigned>(status_of(path).st_nlink);
}

inline bool make_symbolic_link(const std::string& to, const std::filesystem::path& link) {
  std::error_code error;
  std::filesystem::create_symlink(to, link, error);
  return !error;
}

// A file locked as a live game's save locks its temporary.
class LockedAsASave {
 public:
  explicit LockedAsASave(const std::filesystem::path& path)
      : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    ok_ = file_ >= 0 && ::flock(file_, LOCK_EX) == 0;
  }
  ~LockedAsASave() {
    if (file_ >= 0) ::close(file_);
  }
  LockedAsASave(const LockedAsASave&) = delete;
  LockedAsASave& operator=(const LockedAsASave&) = delete;
  bool ok() const { return ok_; }

 private:
  int file_;
  bool ok_ = false;
};

// A file the game cannot read: writable, but its mode bits refuse reading
// (which do not stop root).
class Unreadable {
 public:
  explicit Unreadable(const std::filesystem::path& path)
      : ok_(::geteuid() != 0 && ::chmod(path.c_str(), 0200) == 0) {}
  bool ok() const { return ok_; }
  static constexpr int failure = failure::path_file_access_error;
  void tried() {}
  static void let_read(const std::filesystem::path& path) { ::chmod(path.c_str(), 0600); }

 private:
  bool ok_;
};

// A save that the file system refuses: a directory that takes no new file
// around a file that may not be written, so that no save in place is left
// either.
class RefusedSave {
 public:
  RefusedSave(const std::filesystem::path& directory, const std::filesystem::path& file)
      : directory_(directory), file_(file) {}
  bool ok() const { return directory_.ok() && file_.ok(); }
  void undo() {
    file_.undo();
    directory_.undo();
  }

 private:
  RefusingNewFiles directory_;
  RefusingWrites file_;
};

// A save's temporary has no name until it is complete (O_TMPFILE).
inline constexpr bool saves_without_a_name = true;

inline bool is_hidden(const std::filesystem::path& path) {
  return path.filename().string().starts_with('.');
}

#endif

}  // namespace vizer::testing
