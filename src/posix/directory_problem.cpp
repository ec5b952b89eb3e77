/*
 * Checks the path with stat, which follows links, so a link to a directory passes; a missing path
 * and a plain file get the same message.
 */
#include "posix/directory_problem.h"

#include <sys/stat.h>

#include <cerrno>

namespace vizer {

std::optional<std::string> directory_problem(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return std::nullopt;
  } else if (errno == ENAMETOOLONG) {
    return path + ": name too long";
  }
  return path + " is not a directory";
}

}  // namespace vizer
