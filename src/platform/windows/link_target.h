#pragma once
// Where a name of the game's directory leads on Windows: the file at the end
// of its symbolic links, in the directory that holds it, as a save must
// write it and as one game per progress file must lock it; and the
// directory itself, in the form Windows takes as it stands.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vizer {

// A path (UTF-8, absolute or relative to the current directory) in full, in
// the long form (\\?\) where Windows neither limits the length nor drops
// dots and blanks; none, with the thread's last error set, where it is no
// path.
std::optional<std::wstring> long_full_path(const std::string& path);

// The game's directory as a long_full_path: a missing one (or a file in its
// place) is failure 76, "Path not found", whatever the file name. Throws
// Failure.
std::wstring directory_path(const std::string& directory);

// A file of a directory.
std::wstring joined(const std::wstring& directory, std::wstring_view name);

// The file a save writes: the one the name leads to, in its own directory.
struct Target {
  std::wstring directory;
  std::wstring name;
  // The directory as the player writes it, when it is not the game's.
  std::string shown_directory;
  // The file standing there now, if any.
  std::optional<BY_HANDLE_FILE_INFORMATION> existing;

  std::wstring path() const { return joined(directory, name); }
  std::string shown(const std::string& file) const {
    if (shown_directory.empty()) return file;
    return shown_directory.ends_with('\\') ? shown_directory + file : shown_directory + "\\" + file;
  }
};

// Follows the links from `name` in `directory` (a directory_path); throws
// Failure for a name that leads nowhere it could be written.
Target resolve_target(std::wstring directory, std::wstring name);

}  // namespace vizer
