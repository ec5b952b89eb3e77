#pragma once
// Files by path, as the desktop programs keep their own: the game's folder
// with vizer5.sav, vizer.conf, the screenshots.

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/file_system.h"
#include "host/journal_storage.h"
#include "platform/file_calls.h"

namespace vizer {

// The settings files the desktop programs read (vizer.conf, user-dirs.dirs)
// are far shorter than this; a longer one is not one, and is not read.
inline constexpr std::size_t longest_settings_file = 64 * 1024;

// A small file read whole.
struct SmallFile {
  enum class Outcome { read, missing, failed, too_long };

  Outcome outcome = Outcome::read;
  std::string text;    // what was read
  std::string reason;  // the system's reason, when it failed
};

// A file made for writing under a name where nothing stood.
struct NewFile {
  std::FILE* file = nullptr;  // open for writing; null when none was made
  bool name_taken = false;    // something stands under the name already
  std::string reason;         // why none was made, when the name was free
};

// The game's folder and the files by path of one system, over the calls of
// that system's.
class Files {
 public:
  explicit Files(const FileCalls& calls) : calls_(calls) {}
  virtual ~Files() = default;

  // The game's own files (vizer5.sav) in that folder.
  std::unique_ptr<FileSystem> game_files(const std::string& folder) const;

  // The journal of the game played in that folder, beside its vizer5.sav.
  std::unique_ptr<JournalStorage> journal_storage(const std::string& folder) const;

  // The whole file, when it is a plain file of at most `longest` bytes; it
  // is opened without waiting, so a FIFO under the name holds nothing up.
  virtual SmallFile read_small_file(const std::string& path, std::size_t longest) const = 0;

  // Puts `text` under path as the game saves vizer5.sav, through the
  // game_files of its folder: never half a file after a crash or a full
  // disk, and never the player's file taken apart (a link stays, a file of
  // several links keeps them, the mode is kept). Returns why it failed, or
  // nothing.
  std::optional<std::string> replace_file(const std::string& path, std::string_view text) const;

  // A settings file's text (at most longest_settings_file); nothing for a
  // missing one, and for one that is there but cannot be read, with why it
  // is ignored added to `warnings`.
  std::optional<std::string> read_settings_file(const std::string& path,
                                                std::vector<std::string>& warnings) const;

  // Makes a file for writing under path only where nothing stands, not even
  // a link, so that each name is claimed by one writer only.
  virtual NewFile create_new_file(const std::string& path) const = 0;

  virtual void remove_file(const std::string& path) const = 0;

 private:
  const FileCalls& calls_;
};

}  // namespace vizer
