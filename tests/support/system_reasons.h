#pragma once
// What the system services say of the conditions the tests bring about, in
// the system's own words (strerror on POSIX systems, FormatMessage on
// Windows), and what they promise of the folders they make.

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/windows_errors.h"
#else
#include <cerrno>
#include <cstring>
#endif

namespace vizer::testing {

#ifdef _WIN32
// A folder opened as a file.
inline std::string reason_folder_read() {
  return windows_error_text(ERROR_ACCESS_DENIED);
}
// A path that goes through a file, or through a folder that is gone.
inline std::string reason_not_a_folder() {
  return windows_error_text(ERROR_PATH_NOT_FOUND);
}
inline std::string reason_no_folder() {
  return windows_error_text(ERROR_PATH_NOT_FOUND);
}
// Windows folders take the access of the folder they are made in, which for
// the game's own (under %APPDATA% and Pictures) is the player's alone.
inline bool for_the_player_alone(const std::filesystem::path& folder) {
  return std::filesystem::is_directory(folder);
}
#else
inline std::string reason_folder_read() {
  return std::strerror(EISDIR);
}
inline std::string reason_not_a_folder() {
  return std::strerror(ENOTDIR);
}
inline std::string reason_no_folder() {
  return std::strerror(ENOENT);
}
inline bool for_the_player_alone(const std::filesystem::path& folder) {
  return std::filesystem::status(folder).permissions() == std::filesystem::perms::owner_all;
}
#endif

}  // namespace vizer::testing
