#include "platform/linux/link_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "host/failure.h"
#include "platform/linux/failure_for.h"

namespace vizer {
namespace {

// As many links as the system itself follows in one path.
constexpr int symlink_hops = 40;

std::string read_link(const Descriptor& directory, const std::string& name) {
  std::string link(PATH_MAX, '\0');
  const ssize_t n = ::readlinkat(directory.get(), name.c_str(), link.data(), link.size());
  if (n < 0) raise_failure(failure_for(errno));
  if (static_cast<std::size_t>(n) == link.size()) raise_failure(failure::bad_file_name);
  link.resize(static_cast<std::size_t>(n));
  return link;
}

bool leads_to_directory(const Descriptor& directory, const std::string& name) {
  struct stat status {};
  return ::fstatat(directory.get(), name.c_str(), &status, 0) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

Descriptor open_directory(int at, const std::string& directory) {
  const int fd = ::openat(at, directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) raise_failure(failure::path_not_found);
    raise_failure(failure_for(errno));
  }
  return Descriptor(fd);
}

Target resolve_target(Descriptor directory, std::string name) {
  std::string shown_directory;
  for (int hop = 0; hop <= symlink_hops; ++hop) {
    struct stat status {};
    if (::fstatat(directory.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      // A link that leads nowhere yet: the save creates the file it names.
      if (errno == ENOENT) {
        return {std::move(directory), std::move(name), std::move(shown_directory), std::nullopt};
      }
      raise_failure(failure_for(errno));
    }
    if (!S_ISLNK(status.st_mode)) {
      return {std::move(directory), std::move(name), std::move(shown_directory), status};
    }
    const std::string link = read_link(directory, name);
    const std::size_t slash = link.rfind('/');
    std::string file = slash == std::string::npos ? link : link.substr(slash + 1);
    // A link to a directory ("dir/", "..") leads to no file to write; one
    // to a file with a slash after it ("real.sav/") names nothing at all.
    if (file.empty() && !leads_to_directory(directory, name)) {
      raise_failure(failure::bad_file_name);
    }
    if (file.empty() || file == "." || file == "..") {
      raise_failure(failure::path_file_access_error);
    }
    if (slash != std::string::npos) {
      const std::string part = slash == 0 ? "/" : link.substr(0, slash);
      directory = open_directory(directory.get(), part);
      if (link.front() == '/' || shown_directory.empty()) {
        shown_directory = part;
      } else {
        shown_directory += "/";
        shown_directory += part;
      }
    }
    name = std::move(file);
  }
  // A loop, or a chain longer than the system would follow.
  raise_failure(failure::bad_file_name);
}

}  // namespace vizer
