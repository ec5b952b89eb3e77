/*
 * Chooses the settings file, game folder and screenshot folder from the options and the player's
 * directories.
 */
#include "desktop/file_places.h"

#include "platform/paths.h"

namespace vizer {

std::variant<FilePlaces, std::string> file_places(const FrontEndOptions& options,
                                                  const PlayerDirectories& directories) {
  FilePlaces places;
  // Without a config home the path stays empty, and DesktopStart then neither loads nor saves
  // settings.
  if (!directories.config_home.empty()) {
    places.settings_file = path_in(path_in(directories.config_home, "vizer"), "vizer.conf");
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
  // With no pictures directory, screenshots share the game's folder, create flag included.
  places.screenshots =
      directories.pictures ? Folder{path_in(*directories.pictures, "Vizer"), true} : places.game;
  return places;
}

}  // namespace vizer
