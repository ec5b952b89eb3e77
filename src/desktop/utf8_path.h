#pragma once
// The programs' text is UTF-8: their command lines, their messages, the
// names a script gives (on Windows through the UTF-8 code page of the
// manifest). std::filesystem takes a std::string in the system's narrow
// encoding, which on Windows the C++ library reads byte by byte, so that
// "ä" would name a file "Ã¤". Every path that meets std::filesystem is made
// from the text, and read back, here.

#include <filesystem>
#include <string>
#include <string_view>

namespace vizer {

std::filesystem::path path_of_utf8(std::string_view text);
std::string utf8_of_path(const std::filesystem::path& path);

}  // namespace vizer
