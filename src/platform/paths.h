#pragma once
// Paths as the programs write them, in UTF-8, with the separators of the
// system they run on.

#include <filesystem>
#include <string>
#include <string_view>

namespace vizer {

// What separates the folders of a path where the program runs: '\\' on
// Windows (which takes '/' too), '/' elsewhere.
inline constexpr char path_separator =
    static_cast<char>(std::filesystem::path::preferred_separator);

// Where the last separator of a path is; npos when it has none.
std::size_t last_separator(std::string_view path);

// directory/name with the system's separator, or name alone in the current
// directory.
std::string path_in(const std::string& directory, const std::string& name);

}  // namespace vizer
