/*
 * Feeds the buffer to WriteFile piece by piece, moving the offset on by what each call took, so a
 * short write just leads to another round.
 */
#include "platform/windows/write_all.h"

#include <algorithm>

namespace vizer {
namespace {

// WriteFile takes a 32-bit count.
constexpr std::size_t largest_write = std::size_t{1} << 30;

}  // namespace

bool write_all_at(HANDLE file, std::string_view bytes, std::uint64_t offset) {
  while (!bytes.empty()) {
    OVERLAPPED at{};
    // The 64-bit offset goes in as two halves: 0x100000005 becomes Offset 5 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), largest_write));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, &at)) return false;
    // A success that took no bytes would repeat for ever, and it leaves no error for the caller to
    // read, so one is set.
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(written);
    offset += written;
  }
  return true;
}

}  // namespace vizer
