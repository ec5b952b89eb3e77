#pragma once
// Files in one directory of the real file system. Names are plain file
// names: a name with a directory part is refused as a bad name, so the game
// can only ever touch files of that directory, or the file a symbolic link of
// that name leads to.
//
// A save never leaves a damaged file, nor takes the player's file apart:
// - the bytes go to an unnamed temporary file beside the target, which is
//   flushed to disk, given a name and renamed over the target on commit (a
//   named, locked temporary where the file system has no unnamed files; the
//   next save removes any that a killed save left);
// - a symbolic link stays, and the file it leads to receives the save;
// - a file with several hard links is written in place, so that every name
//   sees the save: the new bytes over the old, then the length cut;
// - the file's permission bits and group are kept;
// - a file that exists but could not be read is never replaced: the save
//   keeps it beside the new one, as NAME.unreadable (or .unreadable.1, ...).

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "host/file_system.h"

namespace vizer {

class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(std::string directory);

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
