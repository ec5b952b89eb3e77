#pragma once
// Where a name of the game's directory leads: the end of its chain of
// symbolic links, in the directory that holds it, as a save must write it
// and as one game per progress file must lock it.

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/linux/descriptor.h"

namespace vizer {

// A directory, for looking things up in (O_PATH): a missing one (or a file
// in its place) is failure 76, "Path not found", whatever the file name.
// Throws Failure.
Descriptor open_directory(int at, const std::string& directory);

// The file a save writes: the end of the chain of symbolic links that starts
// at the name, in its own directory.
struct Target {
  Descriptor directory;
  std::string name;
  // The directory as the player reaches it from the game's; empty for that.
  std::string shown_directory;
  // The file standing there now, if any.
  std::optional<struct stat> existing;
};

// Follows the links from `name` in `directory`; throws Failure for a loop, a
// chain longer than the system would follow, or a link that leads to no
// file name.
Target resolve_target(Descriptor directory, std::string name);

}  // namespace vizer
