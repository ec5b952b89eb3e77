#pragma once
// Writing a whole buffer into an open file, however the system splits it.

#include <sys/types.h>

#include <string_view>

namespace vizer {

// Writes all of `bytes` at `offset` of `file`, going on after a signal
// interrupts it or a write takes only part; false with errno set when the
// system refuses (EIO when it takes nothing and gives no reason).
bool write_all_at(int file, std::string_view bytes, off_t offset);

}  // namespace vizer
