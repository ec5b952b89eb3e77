// One game per progress file on a POSIX system. The lock is taken on the
// directory that holds the file vizer5.sav leads to, following its links, so
// that a game started in that folder and one started where a link leads to
// the same file both find it; flock locks go with the process, however it
// ends. A file of several hard links may be reached from other folders too:
// it is locked itself as well (an open file description lock, which does not
// meet the flock that a save in place takes briefly), and since such a file
// is saved in place it stays the file locked.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "desktop/system.h"
#include "host/failure.h"
#include "posix/link_target.h"
#include "progress/progress_file.h"

namespace vizer {
namespace {

class PosixGameLock : public GameLock {
 public:
  Descriptor directory;
  Descriptor file;
};

bool held_elsewhere(int error) {
  return error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
}

}  // namespace

std::unique_ptr<GameLock> lock_progress_file(const std::string& folder) {
  auto lock = std::make_unique<PosixGameLock>();
  try {
    const Target target =
        resolve_target(open_directory(AT_FDCWD, folder), std::string(progress_file_name));
    lock->directory =
        Descriptor(::openat(target.directory.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock->directory.get() < 0) return lock;
    if (::flock(lock->directory.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return nullptr;
      return lock;
    }
    if (!target.existing || !S_ISREG(target.existing->st_mode) || target.existing->st_nlink < 2) {
      return lock;
    }
    lock->file = Descriptor(::openat(target.directory.get(), target.name.c_str(),
                                     O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (lock->file.get() < 0) return lock;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(lock->file.get(), F_OFD_SETLK, &whole) != 0 && held_elsewhere(errno)) {
      return nullptr;
    }
  } catch (const Failure&) {
    // A folder or a link that leads nowhere: the game will say so itself.
  }
  return lock;
}

}  // namespace vizer
