#pragma once
// The bytes of a file that the game's locks cover. Locks on Windows stop
// other handles from reading and writing the bytes they cover, so the
// game's cover one byte each far past any data: they keep other games out
// of a save, or off the progress file, without stopping anyone reading it.

#include <windows.h>

namespace vizer {

// The byte a save locks: on its temporary, and on a file it writes in place.
inline constexpr DWORD save_lock_high = 0x40000000;
inline constexpr DWORD save_lock_low = 0;
// The byte the game lock takes on a progress file of several links: the one
// after the save's, since Windows' locks belong to the handle, and the save
// opens its own.
inline constexpr DWORD game_lock_high = save_lock_high;
inline constexpr DWORD game_lock_low = save_lock_low + 1;

// Locks one byte for this handle, never waiting.
inline bool lock_byte(HANDLE file, DWORD high, DWORD low) {
  OVERLAPPED at{};
  at.OffsetHigh = high;
  at.Offset = low;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

}  // namespace vizer
