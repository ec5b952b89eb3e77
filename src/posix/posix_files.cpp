/*
 * Handles whole files by path with POSIX calls: reading a short one, replacing one, creating one
 * and removing one. Failed calls come back as values carrying strerror's text, except in removal,
 * which reports nothing. Every descriptor opened here is closed before its method returns, save
 * the one handed out as a stream by create_new_file.
 */
#include "posix/posix_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "desktop/system.h"
#include "posix/posix_file_system.h"
#include "posix/write_all.h"

namespace vizer {

std::unique_ptr<FileSystem> PosixFiles::game_files(const std::string& folder) const {
  return std::make_unique<PosixFileSystem>(folder);
}

SmallFile PosixFiles::read_small_file(const std::string& path, std::size_t longest) const {
  SmallFile result;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.outcome = errno == ENOENT ? SmallFile::Outcome::missing : SmallFile::Outcome::failed;
    result.reason = std::strerror(errno);
    return result;
  }
  std::array<char, 1024> buffer;
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.outcome = SmallFile::Outcome::failed;
      result.reason = std::strerror(errno);
      break;
    }
    if (got == 0) break;
    result.text.append(buffer.data(), static_cast<std::size_t>(got));
    // Checked after each block, so a huge file is not read to its end. With a limit of 10, a
    // 5000-byte file stops after at most 1024 bytes, and the text keeps what was read; exactly 10
    // bytes still pass.
    if (result.text.size() > longest) {
      result.outcome = SmallFile::Outcome::too_long;
      break;
    }
  }
  close(fd);
  return result;
}

std::optional<std::string> PosixFiles::replace_file(const std::string& path,
                                                    std::string_view text) const {
  std::string temporary = path + ".XXXXXX";
  // mkostemp overwrites the six X's in place, so from here on the string is the real name. It lies
  // beside the target because rename cannot cross file systems.
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  // Synced before the rename, so that the target's name never moves to contents still waiting to
  // be written.
  const bool written = write_all_at(fd, text, 0) && fsync(fd) == 0;
  // Saved at once, since close may change errno.
  const int write_error = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    const std::string reason = std::strerror(written ? errno : write_error);
    unlink(temporary.c_str());
    return reason;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    unlink(temporary.c_str());
    return reason;
  }
  return std::nullopt;
}

NewFile PosixFiles::create_new_file(const std::string& path) const {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  // The flag tells a name already taken from every other failure.
  if (fd < 0) return NewFile{nullptr, errno == EEXIST, std::strerror(errno)};
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    const std::string reason = std::strerror(errno);
    close(fd);
    // O_EXCL guarantees that this call made the file, so removing it destroys nobody else's.
    unlink(path.c_str());
    return NewFile{nullptr, false, reason};
  }
  // The stream now owns the descriptor: the caller's fclose closes both.
  return NewFile{file, false, {}};
}

void PosixFiles::remove_file(const std::string& path) const {
  unlink(path.c_str());
}

const Files& system_files() {
  // Built on the first call and shared by all callers from then on.
  static const PosixFiles files;
  return files;
}

}  // namespace vizer
