/*
 * Loops over pwrite, which leaves the file's own position alone.
 */
#include "platform/linux/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace vizer {

bool write_all_at(int file, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(file, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    // With 10 bytes for offset 100 and 4 taken, 6 remain for offset 104.
    offset += n;
  }
  return true;
}

}  // namespace vizer
