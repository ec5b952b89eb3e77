/*
 * Finds a path's last separator and uses it to join names without doubling one.
 */
#include "platform/paths.h"

namespace vizer {

std::size_t last_separator(std::string_view path) {
  return path_separator == '/' ? path.rfind('/') : path.find_last_of("/\\");
}

std::string path_in(const std::string& directory, const std::string& name) {
  if (directory == ".") return name;
  // So "/" and "a" make "/a", not "//a".
  if (!directory.empty() && last_separator(directory) == directory.size() - 1) {
    return directory + name;
  }
  return directory + path_separator + name;
}

}  // namespace vizer
