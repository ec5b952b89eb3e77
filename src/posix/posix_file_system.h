#pragma once
// Files in one directory of the real file system. Names are plain file
// names: a name with a directory part is refused as a bad name, so the game
// can only ever touch files of that directory. Writing goes to a temporary
// file beside the target that is flushed to disk and renamed over the target
// on commit, so an interrupted or failed save never damages the old file.

#include <string>

#include "display/file_system.h"

namespace vizer {

class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(std::string directory);

  std::unique_ptr<InputFile> open_input(std::string_view name) override;
  std::unique_ptr<OutputFile> open_output(std::string_view name) override;

 private:
  std::string directory_;
};

}  // namespace vizer
