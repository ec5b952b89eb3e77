/*
 * Finds the per-user directories from the environment and the password database, and creates
 * directories on request. The home directory is worked out first, since the data, config and
 * pictures lookups all take it. The config directory must then be known before the pictures entry
 * can be read from its user-dirs.dirs.
 */
#include "posix/posix_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "desktop/file_places.h"
#include "desktop/system.h"
#include "posix/xdg_directories.h"

namespace vizer {
namespace {

// A relative or empty HOME is passed over for the password entry; if that fails too, the result is
// empty.
std::string home_directory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

// A file that cannot be opened reads as empty text.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

PlayerDirectories PosixFolders::player_directories() const {
  const std::string home = home_directory();
  PlayerDirectories directories;
  directories.data_home = xdg_base_directory(std::getenv("XDG_DATA_HOME"), home, ".local/share");
  directories.config_home = xdg_base_directory(std::getenv("XDG_CONFIG_HOME"), home, ".config");
  if (!directories.config_home.empty()) {
    directories.pictures =
        pictures_in_user_dirs(file_text(path_in(directories.config_home, "user-dirs.dirs")), home);
    if (directories.pictures && !is_directory(*directories.pictures)) directories.pictures.reset();
  }
  return directories;
}

// For "/a/b" this tries "/a", then "/a/b"; searching from index 1 skips the root slash. An empty
// path makes nothing and fails at stat.
std::optional<std::string> PosixFolders::make_directories(const std::string& path) const {
  // Each prefix that ends before a slash, then the whole path.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string prefix = path.substr(0, end);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      return std::strerror(errno);
    }
    if (end == std::string::npos) break;
  }
  // EEXIST is also what mkdir gives for a plain file, so the final path is checked here.
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
  return std::nullopt;
}

// stat follows links, so a link to a directory counts.
bool PosixFolders::is_directory(const std::string& path) const {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Built on the first call and shared by later ones.
const Folders& system_folders() {
  static const PosixFolders folders;
  return folders;
}

}  // namespace vizer
