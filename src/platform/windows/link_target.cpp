#include "platform/windows/link_target.h"

#include "host/failure.h"
#include "platform/windows/handle.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"

namespace vizer {
namespace {

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr std::wstring_view long_path_start = L"\\\\?\\";
constexpr std::wstring_view long_unc_start = L"\\\\?\\UNC\\";

bool same_path(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The form of a full path that Windows takes as it stands, without the
// length limit and without dropping dots and blanks.
std::wstring long_form(const std::wstring& full) {
  if (full.starts_with(long_path_start)) return full;
  if (full.starts_with(L"\\\\")) return std::wstring(long_unc_start) + full.substr(2);
  return std::wstring(long_path_start) + full;
}

// A path as the player writes it.
std::string shown_form(const std::wstring& path) {
  if (path.starts_with(long_unc_start)) {
    return "\\\\" + narrowed(path.substr(long_unc_start.size()));
  }
  if (path.starts_with(long_path_start)) return narrowed(path.substr(long_path_start.size()));
  return narrowed(path);
}

// Where an open file is, all links followed, in the long form.
std::optional<std::wstring> final_path(HANDLE file) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                              FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (n == 0) return std::nullopt;
    const bool fits = n < path.size();
    path.resize(n);
    if (fits) return path;
  }
}

}  // namespace

std::wstring joined(const std::wstring& directory, std::wstring_view name) {
  std::wstring path = directory;
  if (!path.ends_with(L'\\')) path += L'\\';
  return path += name;
}

std::optional<std::wstring> long_full_path(const std::string& path) {
  const std::optional<std::wstring> wide = widened(path);
  if (!wide || wide->empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return std::nullopt;
  }
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n =
        GetFullPathNameW(wide->c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) return std::nullopt;
    const bool fits = n < full.size();
    full.resize(n);
    if (fits) return long_form(full);
  }
}

std::wstring directory_path(const std::string& directory) {
  const std::optional<std::wstring> full = long_full_path(directory);
  if (!full) raise_failure(failure::path_not_found);
  const std::wstring& path = *full;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (found_no_file(error)) raise_failure(failure::path_not_found);
    raise_failure(failure_for_windows_error(error));
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) raise_failure(failure::path_not_found);
  return path;
}

Target resolve_target(std::wstring directory, std::wstring name) {
  const std::wstring path = joined(directory, name);
  const Handle file =
      open_file(path, FILE_READ_ATTRIBUTES, share_all, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
  if (!file) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) raise_failure(failure_for_windows_error(error));
    // Something stands under the name that leads nowhere: a symbolic link
    // stays what it is, so the save cannot go there.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
      raise_failure(failure::path_file_access_error);
    }
    return {std::move(directory), std::move(name), {}, std::nullopt};
  }
  BY_HANDLE_FILE_INFORMATION status{};
  if (!GetFileInformationByHandle(file.get(), &status)) raise_last_windows_error();
  Target target{std::move(directory), std::move(name), {}, status};

  // A name that leads elsewhere, through symbolic links: the save goes to
  // the file at the end, in that file's directory.
  const Handle here = open_file(target.directory, FILE_READ_ATTRIBUTES, share_all, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS);
  const std::optional<std::wstring> reached = final_path(file.get());
  const std::optional<std::wstring> own = here ? final_path(here.get()) : std::nullopt;
  if (reached && own && !same_path(*reached, joined(*own, target.name))) {
    const std::size_t separator = reached->rfind(L'\\');
    target.directory = reached->substr(0, separator);
    target.name = reached->substr(separator + 1);
    target.shown_directory = shown_form(target.directory);
  }
  return target;
}

}  // namespace vizer
