/*
 * Finds the player's data, configuration and pictures directories, makes folders and tells what is
 * wrong with one. The home directory comes first, since the later lookups take it; the pictures
 * lookup also needs the configuration directory, where its file lies. No state is kept between
 * calls.
 */
#include "platform/linux/linux_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/linux/xdg_directories.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace vizer {
namespace {

// An unset or relative HOME gives way to the password database; the result is empty when that has
// no absolute path either.
std::string home_directory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    // The text lies in the buffer, so it is copied out before the buffer goes.
    return found->pw_dir;
  }
  return {};
}

}  // namespace

PlayerDirectories LinuxFolders::player_directories() const {
  const std::string home = home_directory();
  PlayerDirectories directories;
  directories.data_home = xdg_base_directory(std::getenv("XDG_DATA_HOME"), home, ".local/share");
  directories.config_home = xdg_base_directory(std::getenv("XDG_CONFIG_HOME"), home, ".config");
  if (!directories.config_home.empty()) {
    const std::string user_dirs = path_in(directories.config_home, "user-dirs.dirs");
    directories.pictures = pictures_in_user_dirs(
        system_files().read_settings_file(user_dirs, directories.warnings).value_or(""), home);
    // A pictures folder that does not exist counts as none.
    if (directories.pictures && directory_problem(*directories.pictures)) {
      directories.pictures.reset();
    }
  }
  return directories;
}

std::optional<std::string> LinuxFolders::make_directories(const std::string& path) const {
  // Each prefix that ends before a slash, then the whole path.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    // "/a/b" gives "/a", then "/a/b"; searching from 1 skips the leading slash.
    const std::string prefix = path.substr(0, end);
    if (!prefix.empty() && mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      return std::strerror(errno);
    }
    if (end == std::string::npos) break;
  }
  // EEXIST also comes from a plain file under the name, so this check must follow.
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
  return std::nullopt;
}

std::optional<std::string> LinuxFolders::directory_problem(const std::string& path) const {
  struct stat status {};
  // Follows links, so a link to a directory passes.
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return std::nullopt;
  } else if (errno == ENAMETOOLONG) {
    return path + ": name too long";
  } else if (errno == ENOENT) {
    return path + " does not exist";
  }
  return path + " is not a directory";
}

const Folders& system_folders() {
  static const LinuxFolders folders;
  return folders;
}

}  // namespace vizer
