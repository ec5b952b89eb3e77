#pragma once
// The game's files in one directory of the system's file system, saved the
// same way on every system, over the system's own calls (file_calls.h).
// Names are plain file names that the system takes as they stand: a name
// with a directory part is refused as a bad name, so the game can only ever
// touch files of that directory, or the file a symbolic link of that name
// leads to.
//
// A save never leaves a damaged file, nor takes the player's file apart:
// - the bytes go to a temporary beside the target (unnamed where the system
//   has unnamed files, otherwise hidden and locked while it is written),
//   which is flushed to disk and put in the target's place in one step on
//   commit; the next save removes any temporary that a killed save left;
// - a symbolic link stays, and the file it leads to receives the save;
// - a file with several hard links is written in place, so that every name
//   sees the save: the new bytes over the old, then the length cut; so is a
//   file that may be written in a directory that takes no new file;
// - the file's attributes (permission bits and group, or Windows'
//   attributes) are kept; a file the player may not write (read-only) is
//   refused before anything is written;
// - a file that exists but could not be read is never replaced: the save
//   keeps it beside the new one, as NAME.unreadable (or .unreadable.1, ...).

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/file_system.h"
#include "platform/file_calls.h"

namespace vizer {

class DirectoryFileSystem : public FileSystem {
 public:
  // `directory` in UTF-8, absolute or relative to the current directory.
  DirectoryFileSystem(std::string directory, const FileCalls& calls);

  std::unique_ptr<InputFile> open_input(std::string_view name) override;
  std::unique_ptr<OutputFile> open_output(std::string_view name) override;

  using NameSet = std::set<std::string, std::less<>>;

 private:
  std::string directory_;
  const FileCalls& calls_;
  // Names under which a file stood that the game failed to read. Shared with
  // the open files, which add to it and may outlive this object.
  std::shared_ptr<NameSet> unreadable_ = std::make_shared<NameSet>();
};

}  // namespace vizer
