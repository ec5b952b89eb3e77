#include "platform/windows/windows_folders.h"

// clang-format off: shlobj.h needs windows.h first
#include <shlobj.h>
#include <windows.h>
// clang-format on

#include "platform/system.h"
#include "platform/windows/link_target.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"
#include "platform/windows/windows_file_names.h"

namespace vizer {
namespace {

// A known folder of the player's, in UTF-8; empty when the shell knows none.
std::string known_folder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  std::string found;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK && path != nullptr) {
    found = narrowed(path);
  }
  CoTaskMemFree(path);
  return found;
}

bool is_separator(char c) {
  return c == '\\' || c == '/';
}

// Whether a folder or file named in the path has a name longer than Windows
// takes, which some file systems report as no such file.
bool names_too_long(const std::string& path) {
  const std::optional<std::wstring> wide = widened(path);
  if (!wide) return false;
  std::size_t length = 0;
  for (const wchar_t c : *wide) {
    length = c == L'\\' || c == L'/' ? 0 : length + 1;
    if (length > longest_file_name) return true;
  }
  return false;
}

}  // namespace

PlayerDirectories WindowsFolders::player_directories() const {
  PlayerDirectories directories;
  directories.data_home = known_folder(FOLDERID_RoamingAppData);
  directories.config_home = directories.data_home;
  if (std::string pictures = known_folder(FOLDERID_Pictures);
      !pictures.empty() && !directory_problem(pictures)) {
    directories.pictures = std::move(pictures);
  }
  return directories;
}

std::optional<std::string> WindowsFolders::make_directories(const std::string& path) const {
  // Each prefix that ends before a separator, then the whole path. A prefix
  // that cannot be made may be a drive or a network share, which need not
  // be: what counts is whether the whole path stands at the end.
  std::optional<std::string> reason;
  for (std::size_t end = 0; end <= path.size(); ++end) {
    if (end < path.size() && !is_separator(path[end])) continue;
    const std::string prefix = path.substr(0, end);
    const auto wide = widened(prefix);
    if (prefix.empty() || !wide) continue;
    if (!CreateDirectoryW(wide->c_str(), nullptr)) {
      const DWORD error = GetLastError();
      if (error != ERROR_ALREADY_EXISTS && directory_problem(prefix)) {
        reason = windows_error_text(error);
      }
    }
  }
  if (!directory_problem(path)) return std::nullopt;
  return reason.value_or(windows_error_text(ERROR_DIRECTORY));
}

std::optional<std::string> WindowsFolders::directory_problem(const std::string& path) const {
  // In the long form, where a path longer than the old limit of 260 is
  // still a path.
  const std::optional<std::wstring> full = long_full_path(path);
  const DWORD attributes = full ? GetFileAttributesW(full->c_str()) : INVALID_FILE_ATTRIBUTES;
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::nullopt;
  } else if (const DWORD error = GetLastError();
             error == ERROR_FILENAME_EXCED_RANGE || names_too_long(path)) {
    return path + ": name too long";
  } else if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
    return path + " does not exist";
  }
  return path + " is not a directory";
}

const Folders& system_folders() {
  static const WindowsFolders folders;
  return folders;
}

}  // namespace vizer
