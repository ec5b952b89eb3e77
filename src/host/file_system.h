#pragma once
// The file system as the game sees it: plain file names opened for reading or
// for writing. Implementations throw Failure with the failure number of the
// condition they meet (53 missing file, 76 missing directory, 70/75 refused
// access, 64 bad name, 61 disk full, 57 device error).

#include <memory>
#include <string>
#include <string_view>

namespace vizer {

// Raises failure 64 (bad file name) unless `name` is a plain file name:
// not empty, no directory part, at most 255 bytes, neither "." nor "..".
// Every file system takes only these, so a name never leaves its directory.
void check_plain_file_name(std::string_view name);

// The name under which a file the game could not read is kept before a save
// takes its place: NAME.unreadable, then NAME.unreadable.1, .2 and so on for
// the attempts after the first, when the names before are taken.
std::string kept_aside_name(std::string_view name, int attempt);

// How many of the numbered names a file system tries, for a file kept aside
// or a journal kept (host/journal_storage.h), before it gives up: far more
// than a player ever gathers, and a folder full of them still ends the search.
inline constexpr int kept_name_attempts = 1000;

class InputFile {
 public:
  virtual ~InputFile() = default;
  // The next byte, or -1 at the end of the file.
  virtual int read_byte() = 0;
};

// What a commit did besides putting the bytes under the file's name, for the
// player to be told.
struct CommitReport {
  // The bytes are in place, but the disk reported this failure while making
  // them durable; 0 when it reported none.
  int durability_failure = 0;
  // A file the game could not read stood under the name. It was not
  // replaced but kept under this name (as reached from the game's
  // directory); empty when there was none.
  std::string kept_unreadable_as;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual void write(std::string_view bytes) = 0;
  // Puts everything written under the file's name and makes it durable. A
  // file destroyed without commit, or whose commit fails, leaves whatever
  // stood under that name before untouched.
  virtual CommitReport commit() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::unique_ptr<InputFile> open_input(std::string_view name) = 0;
  virtual std::unique_ptr<OutputFile> open_output(std::string_view name) = 0;
};

}  // namespace vizer
