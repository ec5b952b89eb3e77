#pragma once
// Where the game keeps its files. Started from a terminal it works in the
// current directory, as the 1995 program did, and --dir names another one.
// Started from the desktop's menu (--desktop) it has no directory of its own
// to speak of, so it uses the player's data directory by the XDG rules
// ($XDG_DATA_HOME/vizer, ~/.local/share/vizer) and puts screenshots in the
// player's Pictures folder, under Vizer/.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/front_end_options.h"

namespace vizer {

struct Folder {
  std::string path;
  bool create = false;  // made, with its parents, when it is first needed

  bool operator==(const Folder&) const = default;
};

struct FilePlaces {
  Folder game;                // vizer5.sav
  Folder screenshots;         // vizer-NNNN.png
  std::string settings_file;  // vizer.conf; empty when there is no home to keep it in

  bool operator==(const FilePlaces&) const = default;
};

// The player's directories, as the environment gives them; "" when unknown.
struct PlayerDirectories {
  std::string data_home;                // $XDG_DATA_HOME, or ~/.local/share
  std::string config_home;              // $XDG_CONFIG_HOME, or ~/.config
  std::optional<std::string> pictures;  // an existing Pictures folder other than home

  bool operator==(const PlayerDirectories&) const = default;
};

// An XDG base directory: the variable's value when it is an absolute path
// (unset, empty and relative values do not count), otherwise home/under_home;
// "" when neither is known.
std::string xdg_base_directory(const char* value, const std::string& home,
                               std::string_view under_home);

// The Pictures folder named by the text of user-dirs.dirs
// (XDG_PICTURES_DIR="$HOME/Pictures"); none when it names none, or names
// home itself, which is what the file says when the player has no such folder.
std::optional<std::string> pictures_in_user_dirs(std::string_view text, const std::string& home);

// A message when the places cannot be found (--desktop with no home).
std::variant<FilePlaces, std::string> file_places(const FrontEndOptions& options,
                                                  const PlayerDirectories& directories);

// From this process's environment, the password database and the player's
// user-dirs.dirs.
PlayerDirectories player_directories();

}  // namespace vizer
