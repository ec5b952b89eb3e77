/*
 * Keeps one journal file, reached by openat through a freshly opened directory. begin creates or
 * empties the file and leaves journal_ open; append and cut_to reuse that descriptor, or first
 * open a journal that already exists. read works through a descriptor of its own. keep_aside and
 * remove let go of journal_ before they take the name away, so that a later append cannot go on
 * writing to the old file.
 */
#include "platform/linux/posix_journal_storage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "host/failure.h"
#include "host/file_system.h"
#include "platform/linux/failure_for.h"

namespace vizer {
namespace {

constexpr mode_t player_only = S_IRUSR | S_IWUSR;
constexpr int common_flags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

const std::string name(journal_file_name);

// 0, or the failure of the write.
int write_all(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(file, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure_for(errno);
    // A write that takes nothing sets no errno, and trying again could loop for ever.
    if (n == 0) return failure::device_io_error;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

PosixJournalStorage::PosixJournalStorage(std::string directory)
    : directory_(std::move(directory)) {}

// With "/games" or "/games/" the file "a" is shown as "/games/a"; with "." it is just "a".
std::string PosixJournalStorage::shown(const std::string& file) const {
  if (directory_ == ".") return file;
  return directory_.ends_with('/') ? directory_ + file : directory_ + "/" + file;
}

Descriptor PosixJournalStorage::open_directory(int& failure) const {
  // O_PATH is enough for the calls that work relative to a directory, and needs no read permission
  // on it.
  Descriptor directory(::open(directory_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) failure = failure_for(errno);
  return directory;
}

JournalStorage::Contents PosixJournalStorage::read(std::size_t at_most) {
  Contents contents;
  const Descriptor directory = open_directory(contents.failure);
  if (directory.get() < 0) return contents;
  // O_NONBLOCK keeps a FIFO without a writer from holding up the open, so that the fstat below
  // gets to refuse it.
  const Descriptor file(
      ::openat(directory.get(), name.c_str(), O_RDONLY | O_NONBLOCK | common_flags));
  if (file.get() < 0) {
    // Only ENOENT counts as no journal; a symbolic link, which O_NOFOLLOW refuses, is reported as
    // found, with a failure.
    if (errno != ENOENT) {
      contents.found = true;
      contents.failure = failure_for(errno);
    }
    return contents;
  }
  contents.found = true;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    contents.failure = failure_for(errno);
    return contents;
  }
  if (!S_ISREG(status.st_mode)) {
    contents.failure = failure::path_file_access_error;
    return contents;
  }
  std::array<char, 64 * 1024> buffer;
  while (contents.bytes.size() <= at_most) {
    // Reads up to one byte past at_most, so that a longer file shows by its size: for 100000 and
    // full reads, room is 65536, then 34465, and the loop ends at 100001 bytes.
    const std::size_t room = std::min(buffer.size(), at_most + 1 - contents.bytes.size());
    const ssize_t n = ::read(file.get(), buffer.data(), room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      contents.failure = failure_for(errno);
      // The part read before the error is dropped, not passed off as the journal.
      contents.bytes.clear();
      break;
    }
    if (n == 0) break;
    contents.bytes.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return contents;
}

int PosixJournalStorage::begin(std::string_view bytes) {
  int failure = 0;
  const Descriptor directory = open_directory(failure);
  if (directory.get() < 0) return failure;
  // O_APPEND puts each write at the file's current end, so after cut_to the next append starts at
  // the cut.
  journal_ =
      Descriptor(::openat(directory.get(), name.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | common_flags, player_only));
  if (journal_.get() < 0) return failure_for(errno);
  return write_all(journal_.get(), bytes);
}

int PosixJournalStorage::open_journal() {
  if (journal_.get() >= 0) return 0;
  int failure = 0;
  const Descriptor directory = open_directory(failure);
  if (directory.get() < 0) return failure;
  // Without O_CREAT a journal that is gone gives a failure, not a new file lacking the bytes that
  // begin writes first.
  journal_ =
      Descriptor(::openat(directory.get(), name.c_str(), O_WRONLY | O_APPEND | common_flags));
  return journal_.get() < 0 ? failure_for(errno) : 0;
}

int PosixJournalStorage::append(std::string_view bytes) {
  if (const int failure = open_journal(); failure != 0) return failure;
  return write_all(journal_.get(), bytes);
}

int PosixJournalStorage::cut_to(std::size_t size) {
  if (const int failure = open_journal(); failure != 0) return failure;
  while (::ftruncate(journal_.get(), static_cast<off_t>(size)) != 0) {
    if (errno != EINTR) return failure_for(errno);
  }
  return 0;
}

std::optional<std::string> PosixJournalStorage::keep_aside(int& failure) {
  journal_ = Descriptor();
  const Descriptor directory = open_directory(failure);
  if (directory.get() < 0) return std::nullopt;
  for (int attempt = 0; attempt < kept_name_attempts; ++attempt) {
    const std::string kept = kept_journal_name(attempt);
    bool moved = ::renameat2(directory.get(), name.c_str(), directory.get(), kept.c_str(),
                             RENAME_NOREPLACE) == 0;
    // Where the file system cannot rename without replacing: a new name that
    // is never taken from another file, then the old one goes.
    if (!moved && errno == EINVAL &&
        ::linkat(directory.get(), name.c_str(), directory.get(), kept.c_str(), 0) == 0) {
      moved = ::unlinkat(directory.get(), name.c_str(), 0) == 0;
    }
    if (moved) return shown(kept);
    // EEXIST, from the rename or the link, means this kept name is taken, so the next one is
    // tried.
    if (errno != EEXIST) {
      failure = failure_for(errno);
      return std::nullopt;
    }
  }
  failure = failure::path_file_access_error;
  return std::nullopt;
}

void PosixJournalStorage::remove() {
  journal_ = Descriptor();
  int failure = 0;
  const Descriptor directory = open_directory(failure);
  if (directory.get() >= 0) ::unlinkat(directory.get(), name.c_str(), 0);
}

}  // namespace vizer
