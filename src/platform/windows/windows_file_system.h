#pragma once
// Files in one directory of a Windows file system, with the promises of the
// POSIX one (posix/posix_file_system.h). Names are plain file names that
// Windows takes as such (windows/windows_file_names.h), in UTF-8, opened
// through their UTF-16 form in the long-path form of the directory.
//
// A save never leaves a damaged file, nor takes the player's file apart:
// - the bytes go to a hidden temporary beside the target, locked while it is
//   written, flushed to disk, given the old file's attributes, and put in
//   the target's place on commit in one step with MoveFileExW (replacing,
//   written through); the next save removes any temporary that a killed one
//   left;
// - a symbolic link stays, and the file it leads to receives the save;
// - a file with several hard links is written in place, so that every name
//   sees the save: the new bytes over the old, then the length cut;
// - a read-only file is refused before anything is written;
// - a file that exists but could not be read is never replaced: the save
//   keeps it beside the new one, as NAME.unreadable (or .unreadable.1, ...).

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "host/file_system.h"

namespace vizer {

class WindowsFileSystem : public FileSystem {
 public:
  // `directory` in UTF-8, absolute or relative to the current directory.
  explicit WindowsFileSystem(std::string directory);

  std::unique_ptr<InputFile> open_input(std::string_view name) override;
  std::unique_ptr<OutputFile> open_output(std::string_view name) override;

  using NameSet = std::set<std::string, std::less<>>;

 private:
  std::string directory_;
  // Names under which a file stood that the game failed to read. Shared with
  // the open files, which add to it and may outlive this object.
  std::shared_ptr<NameSet> unreadable_ = std::make_shared<NameSet>();
};

}  // namespace vizer
