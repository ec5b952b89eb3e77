#pragma once
// Writing a whole buffer into an open file, however the system splits it.

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace vizer {

// Writes all of `bytes` at `offset` of `file`; false with the thread's last
// error set when the system refuses.
bool write_all_at(HANDLE file, std::string_view bytes, std::uint64_t offset);

}  // namespace vizer
