#pragma once
// The game's files in the browser's local storage, one entry per file name,
// holding exactly the bytes the desktop version writes to disk (one character
// per byte). A file counts only once commit() has stored it whole; a failing
// store (storage full, or refused) fails the commit and leaves the old entry
// as it was. An entry that could not be read is not stored over: it is kept
// under NAME.unreadable first, as on disk, and the commit says so.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/file_system.h"

namespace vizer {

class BrowserFileSystem : public FileSystem {
 public:
  // on_committed: told after each file stored whole.
  explicit BrowserFileSystem(std::function<void()> on_committed = {});

  std::unique_ptr<InputFile> open_input(std::string_view name) override;
  std::unique_ptr<OutputFile> open_output(std::string_view name) override;

 private:
  std::function<void()> on_committed_;
  std::vector<std::string> unreadable_;  // names whose entry could not be read
};

}  // namespace vizer
