#pragma once
// Making the game's own directories on first use.

#include <optional>
#include <string>

namespace vizer {

// Makes the directory and any missing parents, each new one for the player
// alone (mode 0700); directories that exist are left as they are. Returns
// why it failed (the system's reason), or nothing once path is a directory.
std::optional<std::string> make_directories(const std::string& path);

bool is_directory(const std::string& path);

// path/name, or name alone in the current directory.
std::string path_in(const std::string& directory, const std::string& name);

}  // namespace vizer
