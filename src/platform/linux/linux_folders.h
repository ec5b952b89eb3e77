#pragma once
// The folders of Linux: the player's directories by the XDG rules
// (xdg_directories.h) from the environment, the password database and the
// player's user-dirs.dirs; new folders for the player alone (mode 0700).

#include "platform/folders.h"

namespace vizer {

class LinuxFolders final : public Folders {
 public:
  PlayerDirectories player_directories() const override;
  std::optional<std::string> make_directories(const std::string& path) const override;
  std::optional<std::string> directory_problem(const std::string& path) const override;
};

}  // namespace vizer
