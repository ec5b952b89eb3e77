#pragma once
// The system's folders, as the desktop programs need them: where the
// player's own folders are, and making the game's folders on first use.

#include <optional>
#include <string>
#include <vector>

namespace vizer {

// The player's directories, as the system gives them; "" when unknown.
struct PlayerDirectories {
  std::string data_home;                   // where programs keep the player's data
  std::string config_home;                 // where programs keep the player's settings
  std::optional<std::string> pictures;     // an existing Pictures folder other than home
  std::vector<std::string> warnings = {};  // lines for the player: what could not be read

  bool operator==(const PlayerDirectories&) const = default;
};

class Folders {
 public:
  virtual ~Folders() = default;

  // The player's directories, as this process finds them.
  virtual PlayerDirectories player_directories() const = 0;

  // Makes the directory and any missing parents, each new one for the player
  // alone; directories that exist are left as they are. Returns why it
  // failed (the system's reason), or nothing once path is a directory.
  virtual std::optional<std::string> make_directories(const std::string& path) const = 0;

  // Nothing when path is a directory; otherwise the message for the player,
  // starting with the path: "DIR does not exist", "DIR is not a directory",
  // "DIR: name too long".
  virtual std::optional<std::string> directory_problem(const std::string& path) const = 0;
};

}  // namespace vizer
