/*
 * Turns Windows error codes into the game's failure numbers, or into words. A failed call's code
 * goes through failure_for_windows_error, directly or by raise_last_windows_error; directory_path
 * asks found_no_file first, to treat a missing directory apart.
 */
#include "platform/windows/windows_errors.h"

#include <windows.h>

#include "host/failure.h"
#include "platform/windows/wide_text.h"

namespace vizer {
namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw-w64's headers lack.
constexpr std::uint32_t disk_quota_exceeded = 1295;

}  // namespace

int failure_for_windows_error(std::uint32_t error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
      return failure::file_not_found;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return failure::path_not_found;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD:
      return failure::path_file_access_error;
    // Another program holds the file and does not share it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_USER_MAPPED_FILE:
      return failure::permission_denied;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_CANT_RESOLVE_FILENAME:
      return failure::bad_file_name;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case disk_quota_exceeded:
      return failure::disk_full;
    default:
      return failure::device_io_error;
  }
}

// Wider than the file_not_found case above: ERROR_INVALID_NAME counts as no file here, yet maps to
// bad_file_name there, so the order of the two checks matters.
bool found_no_file(std::uint32_t error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_FILENAME_EXCED_RANGE ||
         error == ERROR_CANT_RESOLVE_FILENAME;
}

std::string windows_error_text(std::uint32_t error) {
  wchar_t* text = nullptr;
  // Windows allocates the buffer and stores its address in `text`, hence the cast; inserts such as
  // %1 stay as they are, since no arguments are given.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0 || text == nullptr) return "Windows error " + std::to_string(error);
  std::wstring_view words(text, length);
  // "Denied.\r\n" becomes "Denied"; with nothing else in the text, npos + 1 wraps to 0 and leaves
  // it empty.
  words = words.substr(0, words.find_last_not_of(L" \r\n.") + 1);
  // Copied before LocalFree, as `words` only views the buffer.
  std::string utf8 = narrowed(words);
  LocalFree(text);
  return utf8;
}

// Call it straight after the failure: another Windows call may replace the thread's last error.
void raise_last_windows_error() {
  raise_failure(failure_for_windows_error(GetLastError()));
}

}  // namespace vizer
