// The file calls of Linux (platform/file_calls.h): descriptors relative to
// an open directory, an unnamed temporary (O_TMPFILE) named at the end
// through its entry in /proc, renameat2 that never replaces, flock.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "host/failure.h"
#include "host/file_system.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/failure_for.h"
#include "platform/linux/link_target.h"
#include "platform/linux/write_all.h"
#include "platform/system.h"

namespace vizer {
namespace {

using Kind = FileError::Kind;

constexpr int no_waiting = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
constexpr int never_through_a_link = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
// Permission bits: the save keeps the old file's, but the player must be able
// to read back and write what the game saves.
constexpr mode_t permission_bits = 0777;
constexpr mode_t owner_read_write = S_IRUSR | S_IWUSR;
// The journal is for the player alone.
constexpr mode_t player_only = S_IRUSR | S_IWUSR;

FileError failed(int error) {
  return {Kind::failed, failure_for(error)};
}

// The error of a call on a name: no file there, something there already, or
// another failure.
FileError error_at_name(int error) {
  if (error == ENOENT) return {Kind::missing, failure_for(error)};
  if (error == EEXIST) return {Kind::exists, failure_for(error)};
  return failed(error);
}

FileError unless(bool done) {
  return done ? FileError{} : failed(errno);
}

FileIdentity identity_of(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::string descriptor_path(int file) {
  return "/proc/self/fd/" + std::to_string(file);
}

class LinuxFile final : public SystemFile {
 public:
  explicit LinuxFile(Descriptor file) : file_(std::move(file)) {}

  int descriptor() const { return file_.get(); }

  FileError read(std::span<char> into, std::size_t& count) override {
    for (;;) {
      const ssize_t n = ::read(file_.get(), into.data(), into.size());
      if (n >= 0) {
        count = static_cast<std::size_t>(n);
        return {};
      }
      if (errno != EINTR) return failed(errno);
    }
  }

  FileError write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(file_.get(), bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return failed(errno);
      if (n == 0) return {Kind::failed, failure::device_io_error};
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
  }

  FileError write_at(std::string_view bytes, std::uint64_t offset) override {
    return unless(write_all_at(file_.get(), bytes, static_cast<off_t>(offset)));
  }

  FileError flush() override { return unless(::fsync(file_.get()) == 0); }

  FileError cut_to(std::uint64_t size) override {
    while (::ftruncate(file_.get(), static_cast<off_t>(size)) != 0) {
      if (errno != EINTR) return failed(errno);
    }
    return {};
  }

  Locking lock() override {
    if (::flock(file_.get(), LOCK_EX | LOCK_NB) == 0) return Locking::taken;
    return errno == EWOULDBLOCK ? Locking::held_elsewhere : Locking::unsupported;
  }

  std::optional<FileIdentity> identity() const override {
    struct stat status {};
    if (::fstat(file_.get(), &status) != 0) return std::nullopt;
    return identity_of(status);
  }

  void close() override { file_ = Descriptor(); }

 private:
  Descriptor file_;
};

// An open of a plain file only: a directory, a FIFO or a device under the
// name is refused rather than read without end. `missing` says which errors
// of the open found no file under the name.
Opened open_plain(const Descriptor& directory, const std::string& name, int flags,
                  bool (*missing)(int)) {
  Descriptor file(::openat(directory.get(), name.c_str(), flags));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
    return {nullptr, {missing(errno) ? Kind::missing : Kind::failed, failure_for(errno)}};
  }
  if (!S_ISREG(status.st_mode)) {
    return {nullptr, {Kind::unsupported, failure::path_file_access_error}};
  }
  return {std::make_unique<LinuxFile>(std::move(file)), {}};
}

// A file opened for writing as it stands, or created.
Opened open_for_writing(const Descriptor& directory, const std::string& name, int flags,
                        mode_t mode = 0) {
  Descriptor file(::openat(directory.get(), name.c_str(), flags, mode));
  if (file.get() < 0) return {nullptr, failed(errno)};
  return {std::make_unique<LinuxFile>(std::move(file)), {}};
}

// A plain file that can be locked: opened for reading, or for writing where
// only that is allowed. Never through a link.
Opened open_to_sweep(const Descriptor& directory, const std::string& name) {
  struct stat status {};
  if (::fstatat(directory.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(status.st_mode)) {
    return {nullptr, {Kind::unsupported, failure::path_file_access_error}};
  }
  constexpr int flags = O_NOFOLLOW | no_waiting;
  Descriptor file(::openat(directory.get(), name.c_str(), O_RDONLY | flags));
  if (file.get() < 0 && errno == EACCES) {
    file = Descriptor(::openat(directory.get(), name.c_str(), O_WRONLY | flags));
  }
  if (file.get() < 0) return {nullptr, failed(errno)};
  return {std::make_unique<LinuxFile>(std::move(file)), {}};
}

// An open that failed this way found no file under the name, rather than a
// file it could not read.
bool found_no_file(int error) {
  return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG;
}

bool is_no_entry(int error) {
  return error == ENOENT;
}

class LinuxDirectory final : public SystemDirectory {
 public:
  explicit LinuxDirectory(Descriptor directory) : directory_(std::move(directory)) {}

  Opened open(const std::string& name, Opening how) const override {
    switch (how) {
      case Opening::read:
        return open_plain(directory_, name, O_RDONLY | no_waiting, found_no_file);
      case Opening::write_in_place:
        return open_plain(directory_, name, O_WRONLY | O_NOFOLLOW | no_waiting, found_no_file);
      case Opening::sweep:
        return open_to_sweep(directory_, name);
      case Opening::read_journal:
        return open_plain(directory_, name, O_RDONLY | O_NOFOLLOW | no_waiting, is_no_entry);
      case Opening::begin_journal:
        return open_for_writing(directory_, name,
                                O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | never_through_a_link,
                                player_only);
      case Opening::append_journal:
        return open_for_writing(directory_, name, O_WRONLY | O_APPEND | never_through_a_link);
      case Opening::cut_journal:
        break;
    }
    return open_for_writing(directory_, name, O_WRONLY | never_through_a_link);
  }

  std::vector<std::string> names(std::string_view prefix) const override {
    std::vector<std::string> found;
    const int fd = ::openat(directory_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return found;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(fd), ::closedir);
    if (!listing) {
      ::close(fd);
      return found;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
      if (std::string_view(entry->d_name).starts_with(prefix)) found.emplace_back(entry->d_name);
    }
    return found;
  }

  std::optional<FileIdentity> identity(const std::string& name) const override {
    struct stat status {};
    if (::fstatat(directory_.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      return std::nullopt;
    }
    return identity_of(status);
  }

  FileError link(const std::string& from, const std::string& to) const override {
    if (::linkat(directory_.get(), from.c_str(), directory_.get(), to.c_str(), 0) == 0) return {};
    return error_at_name(errno);
  }

  FileError move_new(const std::string& from, const std::string& to) const override {
    if (::renameat2(directory_.get(), from.c_str(), directory_.get(), to.c_str(),
                    RENAME_NOREPLACE) == 0) {
      return {};
    }
    // A file system that cannot rename without replacing.
    if (errno == EINVAL) return {Kind::unsupported, failure_for(errno)};
    return error_at_name(errno);
  }

  FileError remove(const std::string& name) const override {
    return ::unlinkat(directory_.get(), name.c_str(), 0) == 0 ? FileError{} : error_at_name(errno);
  }

  // Some file systems cannot sync a directory at all; that is no failure.
  int sync() const override {
    const Descriptor readable(::openat(directory_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.get() < 0 || ::fsync(readable.get()) == 0) return 0;
    return errno == EINVAL || errno == EROFS || errno == EOPNOTSUPP ? 0 : failure_for(errno);
  }

  const Descriptor& descriptor() const { return directory_; }

 private:
  Descriptor directory_;
};

class LinuxSaveTarget final : public SaveTarget {
 public:
  explicit LinuxSaveTarget(Target&& target)
      : directory_(std::move(target.directory)),
        name_(std::move(target.name)),
        shown_directory_(std::move(target.shown_directory)),
        existing_(target.existing) {}

  const SystemDirectory& directory() const override { return directory_; }
  const std::string& name() const override { return name_; }
  unsigned links() const override {
    return existing_ ? static_cast<unsigned>(existing_->st_nlink) : 0;
  }
  std::string shown(const std::string& file) const override {
    return shown_directory_.empty() ? file : shown_directory_ + "/" + file;
  }

  // A rename needs only the directory's leave, which making the temporary
  // asks.
  void check_movable() const override {}

  Opened create_temporary(const std::string& name) const override {
    Opened created = name.empty() ? create_unnamed() : create_named(name);
    if (created.file) {
      if (FileError error = take_mode_of_old_file(*created.file)) return {nullptr, error};
    }
    return created;
  }

  FileError name_temporary(SystemFile& temporary, const std::string& name) const override {
    const std::string path = descriptor_path(static_cast<LinuxFile&>(temporary).descriptor());
    if (::linkat(AT_FDCWD, path.c_str(), directory_.descriptor().get(), name.c_str(),
                 AT_SYMLINK_FOLLOW) == 0) {
      return {};
    }
    return error_at_name(errno);
  }

  FileError replace_with(SystemFile&, const std::string& name) const override {
    const int directory = directory_.descriptor().get();
    return unless(::renameat(directory, name.c_str(), directory, name_.c_str()) == 0);
  }

 private:
  // An unnamed file in the directory, where the file system has them and
  // the file can be named later through its entry in /proc.
  Opened create_unnamed() const {
    Descriptor file(
        ::openat(directory_.descriptor().get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.get() < 0) {
      if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        return {nullptr, {Kind::unsupported, failure_for(errno)}};
      }
      return {nullptr, failed(errno)};
    }
    struct stat entry {};
    if (::fstatat(AT_FDCWD, descriptor_path(file.get()).c_str(), &entry, AT_SYMLINK_NOFOLLOW) !=
        0) {
      return {nullptr, {Kind::unsupported, failure_for(errno)}};
    }
    return {std::make_unique<LinuxFile>(std::move(file)), {}};
  }

  Opened create_named(const std::string& name) const {
    for (;;) {
      Descriptor file(::openat(directory_.descriptor().get(), name.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
      if (file.get() >= 0) return {std::make_unique<LinuxFile>(std::move(file)), {}};
      if (errno != EINTR) return {nullptr, error_at_name(errno)};
    }
  }

  // Gives the temporary the old file's permission bits, and its group where
  // the player may. A file its owner could not read becomes readable, since
  // the new one holds the game's own progress.
  FileError take_mode_of_old_file(SystemFile& temporary) const {
    if (!existing_) return {};
    const int file = static_cast<LinuxFile&>(temporary).descriptor();
    if (::fchown(file, static_cast<uid_t>(-1), existing_->st_gid) != 0 && errno != EPERM) {
      return failed(errno);
    }
    const mode_t old_mode = existing_->st_mode & permission_bits;
    const mode_t mode = (old_mode & S_IRUSR) != 0 ? old_mode : old_mode | owner_read_write;
    return unless(::fchmod(file, mode) == 0);
  }

  LinuxDirectory directory_;
  std::string name_;
  std::string shown_directory_;
  std::optional<struct stat> existing_;
};

class LinuxFileCalls final : public FileCalls {
 public:
  void check_name(std::string_view name) const override { check_plain_file_name(name); }

  std::string name_start(std::string_view name, std::size_t reserved) const override {
    return std::string(name.substr(0, NAME_MAX - reserved));
  }

  std::unique_ptr<SystemDirectory> open_directory(const std::string& path) const override {
    return std::make_unique<LinuxDirectory>(vizer::open_directory(AT_FDCWD, path));
  }

  std::unique_ptr<SaveTarget> save_target(const std::string& path,
                                          const std::string& name) const override {
    Target target = resolve_target(vizer::open_directory(AT_FDCWD, path), name);
    if (target.existing) {
      // The rename on commit would replace something that is not ours to
      // replace: refuse now, before anything is written.
      if (!S_ISREG(target.existing->st_mode)) raise_failure(failure::path_file_access_error);
      if (::faccessat(target.directory.get(), target.name.c_str(), W_OK, AT_EACCESS) != 0) {
        raise_failure(failure_for(errno));
      }
    }
    return std::make_unique<LinuxSaveTarget>(std::move(target));
  }
};

}  // namespace

const FileCalls& system_file_calls() {
  static const LinuxFileCalls calls;
  return calls;
}

}  // namespace vizer
