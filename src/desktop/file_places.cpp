#include "platform/file_places.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/directories.h"

namespace vizer {
namespace {

std::string without_trailing_slashes(std::string path) {
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

// The value of a user-dirs.dirs line, between its double quotes, with the
// shell's backslash escapes undone; none when the line is not quoted.
std::optional<std::string> quoted_value(std::string_view text) {
  if (text.size() < 2 || text.front() != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return value;
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return std::nullopt;
}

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

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string xdg_base_directory(const char* value, const std::string& home,
                               std::string_view under_home) {
  if (value != nullptr && value[0] == '/') return value;
  if (home.empty()) return {};
  return path_in(home, std::string(under_home));
}

std::optional<std::string> pictures_in_user_dirs(std::string_view text, const std::string& home) {
  constexpr std::string_view key = "XDG_PICTURES_DIR=";
  std::optional<std::string> named;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(key)) continue;
    const auto value = quoted_value(line.substr(key.size()));
    if (!value) continue;
    // The file allows two forms only: "$HOME/..." and an absolute path.
    if (value->starts_with("$HOME") && (value->size() == 5 || (*value)[5] == '/')) {
      if (home.empty()) continue;
      named = home + value->substr(5);
    } else if (value->starts_with('/')) {
      named = *value;
    }
  }
  if (!named) return std::nullopt;
  std::string pictures = without_trailing_slashes(*named);
  if (pictures == without_trailing_slashes(home)) return std::nullopt;
  return pictures;
}

std::variant<FilePlaces, std::string> file_places(const FrontEndOptions& options,
                                                  const PlayerDirectories& directories) {
  FilePlaces places;
  if (!directories.config_home.empty()) {
    places.settings_file = path_in(directories.config_home, "vizer/vizer.conf");
  }
  if (!options.desktop) {
    places.game = Folder{options.dir.value_or("."), false};
    places.screenshots = places.game;
    return places;
  }
  if (options.dir) {
    places.game = Folder{*options.dir, false};
  } else if (directories.data_home.empty()) {
    return std::string("cannot find your data directory: neither HOME nor XDG_DATA_HOME is set");
  } else {
    places.game = Folder{path_in(directories.data_home, "vizer"), true};
  }
  places.screenshots =
      directories.pictures ? Folder{path_in(*directories.pictures, "Vizer"), true} : places.game;
  return places;
}

PlayerDirectories player_directories() {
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

}  // namespace vizer
