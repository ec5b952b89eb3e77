#pragma once
// The game's failure numbers for what Windows reports about files.

#include <cstdint>
#include <string>

namespace vizer {

// The failure number for a Windows error code (GetLastError) met on a file.
int failure_for_windows_error(std::uint32_t error);

// Whether an open that failed with this error found no file under the
// name, rather than a file it could not read.
bool found_no_file(std::uint32_t error);

// The system's words for a Windows error code, as strerror gives them on
// POSIX systems: one line, no full stop.
std::string windows_error_text(std::uint32_t error);

// Raises the failure for the calling thread's last Windows error.
[[noreturn]] void raise_last_windows_error();

}  // namespace vizer
