// One game per progress file on Linux. The lock is taken on the directory
// that holds the file the game's file leads to, following its links, so
// that a game started in that folder and one started where a link leads to
// the same file both find it; flock locks go with the process, however it
// ends. The file itself is locked as well (an open file description lock,
// which does not meet the flock that a save in place takes briefly): a hard
// link made to it later, from another folder, leads to the same locked file,
// and since a file of several links is saved in place it stays the file
// locked. A lock the system cannot take for any reason but another game's
// (flock on some network file systems) refuses the game rather than let two
// play unseen.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "host/failure.h"
#include "platform/linux/link_target.h"
#include "platform/system.h"

namespace vizer {
namespace {

class LinuxGameLock : public GameLock {
 public:
  Descriptor directory;
  Descriptor file;
};

bool held_elsewhere(int error) {
  return error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
}

// Why the system did not take a lock.
GameLockClaim refused(int error) {
  return {nullptr, held_elsewhere(error) ? std::string() : std::strerror(error)};
}

}  // namespace

GameLockClaim lock_game_file(const std::string& folder, std::string_view file) {
  auto lock = std::make_unique<LinuxGameLock>();
  try {
    const Target target = resolve_target(open_directory(AT_FDCWD, folder), std::string(file));
    lock->directory =
        Descriptor(::openat(target.directory.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock->directory.get() < 0) return {nullptr, std::strerror(errno)};
    if (::flock(lock->directory.get(), LOCK_EX | LOCK_NB) != 0) {
      // flock has no EACCES: that is only ever a failure here.
      if (errno == EACCES) return {nullptr, std::strerror(errno)};
      return refused(errno);
    }
    if (!target.existing || !S_ISREG(target.existing->st_mode)) return {std::move(lock), {}};
    lock->file = Descriptor(::openat(target.directory.get(), target.name.c_str(),
                                     O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    // A file this game may not write it cannot save over either.
    if (lock->file.get() < 0) return {std::move(lock), {}};
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(lock->file.get(), F_OFD_SETLK, &whole) != 0) return refused(errno);
  } catch (const Failure&) {
    // A folder or a link that leads nowhere: the game will say so itself.
  }
  return {std::move(lock), {}};
}

}  // namespace vizer
