#pragma once
// Whether a path given for the game's directory can be one.

#include <optional>
#include <string>

namespace vizer {

// Nothing when `path` is a directory; otherwise the message for the player,
// starting with the path: "DIR is not a directory", "DIR: name too long".
std::optional<std::string> directory_problem(const std::string& path);

}  // namespace vizer
