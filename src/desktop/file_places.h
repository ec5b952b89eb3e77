#pragma once
// Where the game keeps its files. Started from a terminal it works in the
// current directory, as the 1995 program did, and --dir names another one.
// Started from the desktop's menu (--desktop) it has no directory of its own
// to speak of, so it uses the player's data directory (on POSIX systems by
// the XDG rules: $XDG_DATA_HOME/vizer, ~/.local/share/vizer) and puts
// screenshots in the player's Pictures folder, under Vizer/.

#include <string>
#include <string_view>
#include <variant>

#include "desktop/front_end_options.h"
#include "platform/folders.h"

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

// A message when the places cannot be found (--desktop with no home).
std::variant<FilePlaces, std::string> file_places(const FrontEndOptions& options,
                                                  const PlayerDirectories& directories);

}  // namespace vizer
