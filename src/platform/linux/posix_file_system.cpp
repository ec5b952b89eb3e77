#include "platform/linux/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "host/failure.h"
#include "platform/linux/descriptor.h"
#include "platform/linux/failure_for.h"
#include "platform/linux/link_target.h"
#include "platform/linux/write_all.h"

namespace vizer {

namespace {

constexpr std::size_t read_buffer_size = 64 * 1024;
constexpr int temporary_name_attempts = 100;
constexpr std::string_view suffix_characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t suffix_length = 6;
// Hidden, and with an ending of their own, so that no file of the player's
// is ever taken for one of the game's temporaries.
constexpr std::string_view temporary_start = ".";
constexpr std::string_view temporary_end = ".tmp";
// Another game saving the same multiply-linked file holds it for a moment;
// something holding it for longer does not stop the save.
constexpr int lock_attempts = 100;
constexpr long lock_pause_ns = 10'000'000;
// Permission bits: the save keeps the old file's, but the player must be able
// to read back and write what the game saves.
constexpr mode_t permission_bits = 0777;
constexpr mode_t owner_read_write = S_IRUSR | S_IWUSR;

[[noreturn]] void raise_errno() {
  raise_failure(failure_for(errno));
}

// An open that failed this way found no file under the name, rather than a
// file it could not read.
bool found_no_file(int error) {
  return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` in `directory` is still the open file `file`.
bool still_named(const Descriptor& directory, const std::string& name, int file) {
  struct stat named {};
  struct stat opened {};
  return ::fstatat(directory.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(file, &opened) == 0 && same_file(named, opened);
}

bool try_lock(int file) {
  return ::flock(file, LOCK_EX | LOCK_NB) == 0;
}

// Locks a temporary for as long as it is open, so that a sweep by another
// game leaves it alone. Where the file system has no locks it stays
// unlocked, and no sweep takes it either.
bool lock_temporary(int file) {
  return try_lock(file) || errno != EWOULDBLOCK;
}

// --- Reading ---------------------------------------------------------------------

class PosixInputFile : public InputFile {
 public:
  PosixInputFile(Descriptor file, std::shared_ptr<PosixFileSystem::NameSet> unreadable,
                 std::string name)
      : file_(std::move(file)),
        unreadable_(std::move(unreadable)),
        name_(std::move(name)),
        buffer_(read_buffer_size) {}

  int read_byte() override {
    if (next_ == filled_ && !refill()) return -1;
    return static_cast<unsigned char>(buffer_[next_++]);
  }

 private:
  bool refill() {
    for (;;) {
      const ssize_t n = ::read(file_.get(), buffer_.data(), buffer_.size());
      if (n >= 0) {
        next_ = 0;
        filled_ = static_cast<std::size_t>(n);
        return n > 0;
      }
      if (errno != EINTR) {
        unreadable_->insert(name_);
        raise_errno();
      }
    }
  }

  Descriptor file_;
  std::shared_ptr<PosixFileSystem::NameSet> unreadable_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
};

// --- Temporaries ---------------------------------------------------------------------

std::string temporary_prefix(std::string_view name) {
  const std::size_t room =
      NAME_MAX - temporary_start.size() - 1 - suffix_length - temporary_end.size();
  return std::string(temporary_start) + std::string(name.substr(0, room)) + ".";
}

std::string temporary_name(std::string_view prefix) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, suffix_characters.size() - 1);
  std::string name(prefix);
  for (std::size_t i = 0; i < suffix_length; ++i) name += suffix_characters[pick(random)];
  return name += temporary_end;
}

bool is_temporary(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + suffix_length + temporary_end.size() ||
      !name.starts_with(prefix) || !name.ends_with(temporary_end)) {
    return false;
  }
  return name.substr(prefix.size(), suffix_length).find_first_not_of(suffix_characters) ==
         std::string_view::npos;
}

// A temporary is locked by the game writing it for as long as it lives, so
// that another game's sweep can tell it from one a killed save left.
struct Temporary {
  Descriptor file;
  std::string name;  // empty while it has none
};

std::string descriptor_path(int file) {
  return "/proc/self/fd/" + std::to_string(file);
}

// An unnamed file in the directory, or none (descriptor -1) where the file
// system has no unnamed files or the file could not be named later.
Temporary create_unnamed_temporary(const Descriptor& directory) {
  Descriptor file(::openat(directory.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (file.get() < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return Temporary{};
    raise_errno();
  }
  // The name is given through the descriptor's entry in /proc.
  struct stat entry {};
  if (::fstatat(AT_FDCWD, descriptor_path(file.get()).c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0 ||
      !lock_temporary(file.get())) {
    return Temporary{};
  }
  return {std::move(file), {}};
}

Temporary create_named_temporary(const Descriptor& directory, std::string_view prefix) {
  for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
    std::string name = temporary_name(prefix);
    Descriptor file(::openat(directory.get(), name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (file.get() < 0) {
      if (errno != EEXIST && errno != EINTR) raise_errno();
      continue;
    }
    // Another game's sweep may have taken it before the lock; then it is
    // gone, or going, and another name is needed.
    if (lock_temporary(file.get()) && still_named(directory, name, file.get())) {
      return {std::move(file), std::move(name)};
    }
  }
  raise_failure(failure::path_file_access_error);
}

// Gives a finished unnamed temporary a fresh name of its own beside the target.
std::string name_unnamed(const Descriptor& directory, int file, std::string_view prefix) {
  const std::string path = descriptor_path(file);
  for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
    std::string name = temporary_name(prefix);
    if (::linkat(AT_FDCWD, path.c_str(), directory.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return name;
    }
    if (errno != EEXIST) raise_errno();
  }
  raise_failure(failure::path_file_access_error);
}

// Removes `name` when it is a temporary that no live game holds: a plain
// file that can be locked, and is still the file locked.
void remove_if_stale(const Descriptor& directory, const std::string& name) {
  struct stat status {};
  if (::fstatat(directory.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(status.st_mode)) {
    return;
  }
  constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  Descriptor file(::openat(directory.get(), name.c_str(), O_RDONLY | flags));
  if (file.get() < 0 && errno == EACCES) {
    file = Descriptor(::openat(directory.get(), name.c_str(), O_WRONLY | flags));
  }
  if (file.get() >= 0 && try_lock(file.get()) && still_named(directory, name, file.get())) {
    ::unlinkat(directory.get(), name.c_str(), 0);
  }
}

// Removes what saves killed before their rename left beside the target. In
// a directory that cannot be listed they stay: they harm nothing.
void remove_stale_temporaries(const Descriptor& directory, std::string_view prefix) {
  const int fd = ::openat(directory.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(fd), ::closedir);
  if (!listing) {
    ::close(fd);
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(listing.get())) {
    if (is_temporary(entry->d_name, prefix)) stale.emplace_back(entry->d_name);
  }
  for (const std::string& name : stale) remove_if_stale(directory, name);
}

// Makes the directory's new entries durable. Some file systems cannot sync a
// directory at all; that is no failure.
int sync_directory(const Descriptor& directory) {
  const Descriptor readable(::openat(directory.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (readable.get() < 0 || ::fsync(readable.get()) == 0) return 0;
  return errno == EINVAL || errno == EROFS || errno == EOPNOTSUPP ? 0 : failure_for(errno);
}

// --- Keeping an unreadable file ----------------------------------------------------

struct KeptFile {
  std::string name;    // empty when nothing stood under the name
  bool moved = false;  // moved away rather than linked, so the name is free
};

// Gives the file under `name` a second name beside it that no other file
// has: a link, or where links cannot be made, a move that never replaces.
KeptFile keep_aside(const Descriptor& directory, const std::string& name) {
  for (int number = 0; number < kept_name_attempts; ++number) {
    std::string kept = kept_aside_name(name, number);
    if (::linkat(directory.get(), name.c_str(), directory.get(), kept.c_str(), 0) == 0) {
      return {std::move(kept), false};
    }
    if (errno == ENOENT) return {};
    if (errno != EEXIST) {
      if (::renameat2(directory.get(), name.c_str(), directory.get(), kept.c_str(),
                      RENAME_NOREPLACE) == 0) {
        return {std::move(kept), true};
      }
      if (errno == ENOENT) return {};
      // Neither a link nor a move that never replaces can be made here.
      if (errno == EINVAL) raise_failure(failure::path_file_access_error);
      if (errno != EEXIST) raise_errno();
    }
  }
  raise_failure(failure::path_file_access_error);
}

// Puts things back as they were when the save could not go on.
void undo_keep_aside(const Descriptor& directory, const std::string& name, const KeptFile& kept) {
  if (kept.name.empty()) return;
  if (kept.moved) {
    ::renameat2(directory.get(), kept.name.c_str(), directory.get(), name.c_str(),
                RENAME_NOREPLACE);
  } else {
    ::unlinkat(directory.get(), kept.name.c_str(), 0);
  }
}

// --- Writing -------------------------------------------------------------------------

// Writes a temporary beside the target and renames it over the target.
class ReplacingOutput : public OutputFile {
 public:
  ReplacingOutput(Target target, std::string prefix, Temporary temporary,
                  std::shared_ptr<PosixFileSystem::NameSet> unreadable, std::string name)
      : target_(std::move(target)),
        prefix_(std::move(prefix)),
        temporary_(std::move(temporary)),
        unreadable_(std::move(unreadable)),
        name_(std::move(name)) {}

  ~ReplacingOutput() override {
    if (!temporary_.name.empty()) {
      ::unlinkat(target_.directory.get(), temporary_.name.c_str(), 0);
    }
  }

  // Gives the temporary the old file's permission bits, and its group where
  // the player may. A file its owner could not read becomes readable, since
  // the new one holds the game's own progress.
  void take_mode_of_old_file() {
    if (!target_.existing) return;
    const int file = temporary_.file.get();
    if (::fchown(file, static_cast<uid_t>(-1), target_.existing->st_gid) != 0 && errno != EPERM) {
      raise_errno();
    }
    const mode_t old_mode = target_.existing->st_mode & permission_bits;
    const mode_t mode = (old_mode & S_IRUSR) != 0 ? old_mode : old_mode | owner_read_write;
    if (::fchmod(file, mode) != 0) {
      raise_errno();
    }
  }

  void write(std::string_view bytes) override {
    if (!write_all_at(temporary_.file.get(), bytes, written_)) raise_errno();
    written_ += static_cast<off_t>(bytes.size());
  }

  CommitReport commit() override {
    if (committed_) return {};
    const int file = temporary_.file.get();
    if (::fsync(file) != 0) raise_errno();
    if (temporary_.name.empty()) temporary_.name = name_unnamed(target_.directory, file, prefix_);

    const Descriptor& directory = target_.directory;
    const KeptFile kept =
        unreadable_->contains(name_) ? keep_aside(directory, target_.name) : KeptFile{};
    if (::renameat(directory.get(), temporary_.name.c_str(), directory.get(),
                   target_.name.c_str()) != 0) {
      const int error = errno;
      undo_keep_aside(directory, target_.name, kept);
      errno = error;
      raise_errno();
    }
    temporary_.name.clear();
    committed_ = true;
    unreadable_->erase(name_);

    CommitReport report;
    report.durability_failure = sync_directory(directory);
    if (!kept.name.empty()) report.kept_unreadable_as = target_.shown(kept.name);
    return report;
  }

 private:
  Target target_;
  std::string prefix_;
  Temporary temporary_;
  std::shared_ptr<PosixFileSystem::NameSet> unreadable_;
  std::string name_;
  off_t written_ = 0;
  bool committed_ = false;
};

// Writes a file of several hard links in place, so that every name keeps
// seeing it. The bytes are held until commit and written in one go over the
// old ones, and only then is the length cut: a file as small as the game's
// is never seen short or mixed, and bytes left past its end by a save cut
// short are past the lines that count.
class InPlaceOutput : public OutputFile {
 public:
  explicit InPlaceOutput(Descriptor file) : file_(std::move(file)) {}

  void write(std::string_view bytes) override { bytes_ += bytes; }

  CommitReport commit() override {
    if (committed_) return {};
    lock_briefly();
    if (!write_all_at(file_.get(), bytes_, 0)) raise_errno();
    committed_ = true;
    // The file shows the new bytes from here on; what fails now fails to
    // make them durable.
    CommitReport report;
    const auto note = [&report](bool done) {
      if (!done && report.durability_failure == 0) report.durability_failure = failure_for(errno);
    };
    note(::fsync(file_.get()) == 0);
    note(::ftruncate(file_.get(), static_cast<off_t>(bytes_.size())) == 0);
    note(::fsync(file_.get()) == 0);
    return report;
  }

 private:
  void lock_briefly() const {
    for (int attempt = 0; attempt < lock_attempts; ++attempt) {
      if (try_lock(file_.get()) || errno != EWOULDBLOCK) return;
      const timespec pause{0, lock_pause_ns};
      ::nanosleep(&pause, nullptr);
    }
  }

  Descriptor file_;
  std::string bytes_;
  bool committed_ = false;
};

// The existing file of the target, to be written in place.
std::unique_ptr<OutputFile> open_in_place(const Target& target) {
  Descriptor file(::openat(target.directory.get(), target.name.c_str(),
                           O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) raise_errno();
  if (!S_ISREG(status.st_mode)) raise_failure(failure::path_file_access_error);
  return std::make_unique<InPlaceOutput>(std::move(file));
}

}  // namespace

PosixFileSystem::PosixFileSystem(std::string directory) : directory_(std::move(directory)) {}

std::unique_ptr<InputFile> PosixFileSystem::open_input(std::string_view name) {
  check_plain_file_name(name);
  const Descriptor directory = open_directory(AT_FDCWD, directory_);
  const std::string file_name(name);
  // Without waiting: a FIFO under the name must not hang the game.
  Descriptor file(
      ::openat(directory.get(), file_name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
    if (!found_no_file(errno)) unreadable_->insert(file_name);
    raise_errno();
  }
  // Only a plain file holds progress; a directory or a device in its place is
  // refused rather than read without end.
  if (!S_ISREG(status.st_mode)) raise_failure(failure::path_file_access_error);
  return std::make_unique<PosixInputFile>(std::move(file), unreadable_, file_name);
}

std::unique_ptr<OutputFile> PosixFileSystem::open_output(std::string_view name) {
  check_plain_file_name(name);
  const std::string file_name(name);
  Target target = resolve_target(open_directory(AT_FDCWD, directory_), file_name);
  const bool unreadable = unreadable_->contains(name);
  if (target.existing) {
    // The rename on commit would replace something that is not ours to
    // replace: refuse now, before anything is written.
    if (!S_ISREG(target.existing->st_mode)) raise_failure(failure::path_file_access_error);
    if (::faccessat(target.directory.get(), target.name.c_str(), W_OK, AT_EACCESS) != 0) {
      raise_errno();
    }
  }
  std::string prefix = temporary_prefix(target.name);
  remove_stale_temporaries(target.directory, prefix);

  // A file the game could not read is never written over, even in place.
  const bool may_write_in_place = target.existing && !unreadable;
  if (may_write_in_place && target.existing->st_nlink > 1) return open_in_place(target);

  Temporary temporary;
  try {
    temporary = create_unnamed_temporary(target.directory);
    if (temporary.file.get() < 0) temporary = create_named_temporary(target.directory, prefix);
  } catch (const Failure& refused) {
    // A directory that takes no new file, around a file that may be
    // written: the file itself takes the save, as for one of several links.
    if (may_write_in_place && refused.number == failure::path_file_access_error) {
      return open_in_place(target);
    }
    throw;
  }
  auto output = std::make_unique<ReplacingOutput>(std::move(target), std::move(prefix),
                                                  std::move(temporary), unreadable_, file_name);
  output->take_mode_of_old_file();
  return output;
}

}  // namespace vizer
