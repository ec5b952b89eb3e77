#pragma once
// The freedesktop.org rules for the player's directories on a POSIX
// desktop: the XDG base directories and the Pictures folder of
// user-dirs.dirs.

#include <optional>
#include <string>
#include <string_view>

namespace vizer {

// An XDG base directory: the variable's value when it is an absolute path
// (unset, empty and relative values do not count), otherwise home/under_home;
// "" when neither is known.
std::string xdg_base_directory(const char* value, const std::string& home,
                               std::string_view under_home);

// The Pictures folder named by the text of user-dirs.dirs
// (XDG_PICTURES_DIR="$HOME/Pictures"); none when it names none, or names
// home itself, which is what the file says when the player has no such folder.
std::optional<std::string> pictures_in_user_dirs(std::string_view text, const std::string& home);

}  // namespace vizer
