#pragma once
// The folders of Windows: the player's roaming application data
// (%APPDATA%) for the game's data and settings, and the Pictures folder, as
// the shell's known folders give them. New folders inherit the access of the
// folder they are made in, which under %APPDATA% and Pictures is the
// player's alone.

#include "platform/folders.h"

namespace vizer {

class WindowsFolders final : public Folders {
 public:
  PlayerDirectories player_directories() const override;
  std::optional<std::string> make_directories(const std::string& path) const override;
  std::optional<std::string> directory_problem(const std::string& path) const override;
};

}  // namespace vizer
