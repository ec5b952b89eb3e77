#include "platform/directories.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace vizer {

std::optional<std::string> make_directories(const std::string& path) {
  // Each prefix that ends before a slash, then the whole path.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string prefix = path.substr(0, end);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      return std::strerror(errno);
    }
    if (end == std::string::npos) break;
  }
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
  return std::nullopt;
}

bool is_directory(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string path_in(const std::string& directory, const std::string& name) {
  if (directory == ".") return name;
  if (directory.ends_with('/')) return directory + name;
  return directory + "/" + name;
}

}  // namespace vizer
