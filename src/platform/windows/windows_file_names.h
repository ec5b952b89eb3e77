#pragma once
// The names a game's file may have on Windows: plain file names (see
// host/file_system.h) that Windows also takes as names of files in a
// directory. Refused as a bad name (failure 64): the characters Windows
// keeps for paths, streams and wildcards (< > : " \ | ? * and control
// characters), a name ending in a dot or a blank (Windows would drop them
// and reach another file), the names of devices (CON, PRN, AUX, NUL,
// COM0-9, LPT0-9, CONIN$, CONOUT$, with any extension), and text that is no
// valid UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace vizer {

// The longest name of a file or folder that Windows' file systems take, in
// UTF-16 units.
inline constexpr std::size_t longest_file_name = 255;

// The name in UTF-16, or failure 64.
std::wstring windows_file_name(std::string_view name);

}  // namespace vizer
