// Files by path on Windows, named in UTF-8 and opened through their UTF-16
// form: the game's folder and its journal through the system's file calls
// (platform/directory_file_system.h, directory_journal_storage.h);
// vizer.conf saved as vizer5.sav is (a link stays, a file of several links
// is written in place, the attributes are kept, a killed save's temporary
// is swept away by the next); settings read only from files on a disk, so
// that a pipe under the name never holds up the start; new files claimed
// with CREATE_NEW, which also refuses a name that a link stands under.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/windows/handle.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"

namespace vizer {
namespace {

class WindowsFiles final : public Files {
 public:
  using Files::Files;
  SmallFile read_small_file(const std::string& path, std::size_t longest) const override;
  NewFile create_new_file(const std::string& path) const override;
  void remove_file(const std::string& path) const override;
};

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string last_error_text() {
  return windows_error_text(GetLastError());
}

// The path in UTF-16; none when it is no valid UTF-8.
std::optional<std::wstring> wide_path(const std::string& path) {
  auto wide = widened(path);
  if (wide && wide->empty()) return std::nullopt;
  return wide;
}

const std::string not_utf8 = "the name is no valid UTF-8";

}  // namespace

SmallFile WindowsFiles::read_small_file(const std::string& path, std::size_t longest) const {
  SmallFile result;
  const auto wide = wide_path(path);
  if (!wide) return {SmallFile::Outcome::failed, {}, not_utf8};
  const Handle file = open_file(*wide, GENERIC_READ, share_all, OPEN_EXISTING, 0);
  if (!file) {
    const DWORD error = GetLastError();
    result.outcome = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                         ? SmallFile::Outcome::missing
                         : SmallFile::Outcome::failed;
    result.reason = windows_error_text(error);
    return result;
  }
  // Only a file on a disk holds settings: a pipe or a device would make the
  // start wait, or feed it without end.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    result.outcome = SmallFile::Outcome::failed;
    result.reason = "not a plain file";
    return result;
  }
  std::array<char, 4096> buffer;
  for (;;) {
    const auto room = static_cast<DWORD>(std::min(buffer.size(), longest + 1 - result.text.size()));
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer.data(), room, &got, nullptr)) {
      result.outcome = SmallFile::Outcome::failed;
      result.reason = last_error_text();
      break;
    }
    if (got == 0) break;
    result.text.append(buffer.data(), got);
    if (result.text.size() > longest) {
      result.outcome = SmallFile::Outcome::too_long;
      result.text.clear();
      break;
    }
  }
  return result;
}

NewFile WindowsFiles::create_new_file(const std::string& path) const {
  const auto wide = wide_path(path);
  if (!wide) return NewFile{nullptr, false, not_utf8};
  Handle file = open_file(*wide, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
  if (!file) {
    const DWORD error = GetLastError();
    return NewFile{nullptr, error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS,
                   windows_error_text(error)};
  }
  // The C library's own descriptor and stream, which then close the handle.
  const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(file.get()), _O_WRONLY);
  std::FILE* stream = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
  if (stream == nullptr) {
    const std::string reason = "cannot write " + path;
    if (descriptor >= 0) {
      file.release();
      _close(descriptor);
    } else {
      file.close();
    }
    DeleteFileW(wide->c_str());
    return NewFile{nullptr, false, reason};
  }
  file.release();
  return NewFile{stream, false, {}};
}

void WindowsFiles::remove_file(const std::string& path) const {
  if (const auto wide = wide_path(path)) DeleteFileW(wide->c_str());
}

const Files& system_files() {
  static const WindowsFiles files(system_file_calls());
  return files;
}

}  // namespace vizer
