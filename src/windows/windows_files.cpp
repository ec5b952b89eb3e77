/*
 * Reads, replaces, creates and removes files named by UTF-8 paths through Win32 calls, and hands
 * out one shared object that does so. Each operation on a single file first turns its path into
 * UTF-16 and goes no further when that fails. Reading, replacing and creating hand failures back
 * as outcomes or reason texts, so the error code is fetched before a later Win32 call can
 * overwrite it.
 */
#include "windows/windows_files.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <array>
#include <random>

#include "desktop/system.h"
#include "windows/handle.h"
#include "windows/wide_text.h"
#include "windows/windows_errors.h"
#include "windows/windows_file_system.h"
#include "windows/write_all.h"

namespace vizer {
namespace {

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr int temporary_name_attempts = 100;
constexpr std::string_view suffix_characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t suffix_length = 6;

std::string last_error_text() {
  return windows_error_text(GetLastError());
}

// The path in UTF-16; none when it is no valid UTF-8.
std::optional<std::wstring> wide_path(const std::string& path) {
  auto wide = widened(path);
  // An empty path converts without trouble but names no file, so it is turned away like a broken
  // one.
  if (wide && wide->empty()) return std::nullopt;
  return wide;
}

const std::string not_utf8 = "the name is no valid UTF-8";

// PATH.XXXXXX beside the file, made anew.
Handle create_temporary_beside(const std::wstring& path, std::wstring& temporary) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, suffix_characters.size() - 1);
  for (int attempt = 0; attempt < temporary_name_attempts; ++attempt) {
    temporary = path + L".";
    for (std::size_t i = 0; i < suffix_length; ++i) temporary += suffix_characters[pick(random)];
    // CREATE_NEW fails on a name already taken, so no existing file is ever overwritten here;
    // share mode 0 keeps others out while the text is written.
    Handle file = open_file(temporary, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    // Only a taken name is worth another try with a new suffix; after any other error the empty
    // handle goes back at once, and the caller takes the reason from GetLastError.
    if (file || (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)) {
      return file;
    }
  }
  return Handle();
}

}  // namespace

std::unique_ptr<FileSystem> WindowsFiles::game_files(const std::string& folder) const {
  return std::make_unique<WindowsFileSystem>(folder);
}

SmallFile WindowsFiles::read_small_file(const std::string& path, std::size_t longest) const {
  SmallFile result;
  const auto wide = wide_path(path);
  if (!wide) return {SmallFile::Outcome::failed, {}, not_utf8};
  // Sharing everything lets the file be read while another program has it open for writing.
  const Handle file = open_file(*wide, GENERIC_READ, share_all, OPEN_EXISTING, 0);
  if (!file) {
    const DWORD error = GetLastError();
    // A missing folder counts as a missing file; every other error is a failure.
    result.outcome = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                         ? SmallFile::Outcome::missing
                         : SmallFile::Outcome::failed;
    result.reason = windows_error_text(error);
    return result;
  }
  std::array<char, 1024> buffer;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) {
      result.outcome = SmallFile::Outcome::failed;
      result.reason = last_error_text();
      break;
    }
    // A successful read of 0 bytes is the end of the file.
    if (got == 0) break;
    result.text.append(buffer.data(), got);
    // Checked after the append, so the text kept can exceed the limit: with longest 1000, a
    // 1500-byte file stops after the first 1024 bytes as too_long. A file of exactly 1000 bytes
    // passes.
    if (result.text.size() > longest) {
      result.outcome = SmallFile::Outcome::too_long;
      break;
    }
  }
  return result;
}

std::optional<std::string> WindowsFiles::replace_file(const std::string& path,
                                                      std::string_view text) const {
  const auto wide = wide_path(path);
  if (!wide) return not_utf8;
  std::wstring temporary;
  // The text goes to a temporary file in the same folder and takes over the name only once it is
  // complete and flushed, so a failed write leaves the old file as it was.
  Handle file = create_temporary_beside(*wide, temporary);
  if (!file) return last_error_text();
  const bool written = write_all_at(file.get(), text, 0) && FlushFileBuffers(file.get());
  // Fetched before closing and deleting, which may set codes of their own; it means something only
  // when the write failed.
  const DWORD write_error = GetLastError();
  // The file was opened without sharing, so it could be neither deleted nor renamed while this
  // handle is open.
  file.close();
  if (!written) {
    DeleteFileW(temporary.c_str());
    return windows_error_text(write_error);
  }
  if (!MoveFileExW(temporary.c_str(), wide->c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const std::string reason = last_error_text();
    DeleteFileW(temporary.c_str());
    return reason;
  }
  return std::nullopt;
}

NewFile WindowsFiles::create_new_file(const std::string& path) const {
  const auto wide = wide_path(path);
  if (!wide) return NewFile{nullptr, false, not_utf8};
  Handle file = open_file(*wide, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
  if (!file) {
    const DWORD error = GetLastError();
    // The flag is true only when the name was already taken, which sets that case apart from other
    // failures.
    return NewFile{nullptr, error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS,
                   windows_error_text(error)};
  }
  // The C library's own descriptor and stream, which then close the handle.
  const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(file.get()), _O_WRONLY);
  std::FILE* stream = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
  if (stream == nullptr) {
    const std::string reason = "cannot write " + path;
    // A descriptor, once made, owns the handle, so only _close may close it; closing the Handle as
    // well would close it twice.
    if (descriptor >= 0) {
      file.release();
      _close(descriptor);
    } else {
      file.close();
    }
    // CREATE_NEW succeeded above, so the file removed is the one this call made.
    DeleteFileW(wide->c_str());
    return NewFile{nullptr, false, reason};
  }
  file.release();
  return NewFile{stream, false, {}};
}

void WindowsFiles::remove_file(const std::string& path) const {
  // A path that cannot be converted and a deletion that fails are both passed over silently.
  if (const auto wide = wide_path(path)) DeleteFileW(wide->c_str());
}

const Files& system_files() {
  static const WindowsFiles files;
  return files;
}

}  // namespace vizer
