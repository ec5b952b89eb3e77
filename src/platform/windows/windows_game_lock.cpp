// One game per progress file on Windows. The lock is a byte-range lock
// (LockFileEx) on a hidden file named after the game's file
// (.vizer5.sav.lock) in the directory of the file that the game's file
// leads to, so that a game started in that folder and one started where a
// link leads to the same file both meet it. Windows lets go of such a lock
// when its handle closes, as it does for a process however it ends, and the
// file goes with the last handle (delete on close). A file of several hard
// links may be reached from other folders too: it is locked itself as well,
// on a byte of its own far past any data (save_lock.h), apart from the one a
// save in place locks for a moment. It is opened sharing everything, so
// that the game's own saves, and any reader, go on as before. A file of one
// link is not held open, since Windows renames no file over one that is
// open; so a hard link made to it while a game plays is beyond the lock
// here. A lock the system cannot take for any reason but another game's
// refuses the game.

#include <windows.h>

#include "host/failure.h"
#include "platform/system.h"
#include "platform/windows/handle.h"
#include "platform/windows/link_target.h"
#include "platform/windows/save_lock.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"

namespace vizer {
namespace {

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A lock file that the last game is just letting go of cannot be opened for
// a moment; after that, a directory that takes no file has no lock.
constexpr int open_attempts = 10;
constexpr DWORD open_pause_ms = 10;

class WindowsGameLock : public GameLock {
 public:
  Handle directory;
  Handle file;
};

Handle open_lock_file(const std::wstring& directory, std::wstring_view game_file) {
  const std::wstring path = joined(directory, L"." + std::wstring(game_file) + L".lock");
  for (int attempt = 0;; ++attempt) {
    Handle file = open_file(path, GENERIC_READ | GENERIC_WRITE | DELETE, share_all, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE);
    if (file || GetLastError() != ERROR_ACCESS_DENIED || attempt + 1 == open_attempts) return file;
    Sleep(open_pause_ms);
  }
}

// Why the system did not take a lock.
GameLockClaim refused(DWORD error) {
  return {nullptr, error == ERROR_LOCK_VIOLATION ? std::string() : windows_error_text(error)};
}

}  // namespace

GameLockClaim lock_game_file(const std::string& folder, std::string_view file) {
  auto lock = std::make_unique<WindowsGameLock>();
  try {
    const std::wstring name = widened(file).value_or(L"");
    const Target target = resolve_target(directory_path(folder), name);
    // The file of several links first: a game refused there has made no
    // lock file of its own to remove again. A file this game cannot open it
    // cannot save over.
    if (target.existing && target.existing->nNumberOfLinks > 1) {
      lock->file = open_file(target.path(), GENERIC_READ, share_all, OPEN_EXISTING, 0);
      if (lock->file && !lock_byte(lock->file.get(), game_lock_high, game_lock_low)) {
        return refused(GetLastError());
      }
    }
    lock->directory = open_lock_file(target.directory, name);
    if (!lock->directory) {
      // A directory that takes no new file: a game saves there only in
      // place, into the file locked above.
      if (GetLastError() == ERROR_ACCESS_DENIED) return {std::move(lock), {}};
      return refused(GetLastError());
    }
    if (!lock_byte(lock->directory.get(), 0, 0)) return refused(GetLastError());
  } catch (const Failure&) {
    // A folder or a link that leads nowhere: the game will say so itself.
  }
  return {std::move(lock), {}};
}

}  // namespace vizer
