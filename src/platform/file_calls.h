#pragma once
// The calls a system makes on the files of the game's directories, and
// nothing more: each one or two system calls, with the system's errors told
// apart as far as a save and a journal need. How a save goes and how a
// journal is kept, the policy, is written once over these
// (directory_file_system.h, directory_journal_storage.h); each system's
// folder implements them with its own means. Names are plain file names in
// UTF-8. A call whose failure the policy only passes on throws Failure
// (host/failure.h); one whose failure decides what comes next returns it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vizer {

// What a call met.
struct FileError {
  enum class Kind {
    none,
    missing,      // no file under the name
    exists,       // something stands under the name already
    unsupported,  // what stands there is no plain file, or the file system cannot do it
    failed,       // anything else
  };
  Kind kind = Kind::none;
  int failure = 0;  // the game's failure number for it

  explicit operator bool() const { return kind != Kind::none; }
};

// Which file a name leads to: the same for two names of one file, and only
// then.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;

  bool operator==(const FileIdentity&) const = default;
};

// What asking for a lock gave.
enum class Locking { taken, held_elsewhere, unsupported };

// An open file of the system's.
class SystemFile {
 public:
  virtual ~SystemFile() = default;

  // Reads at most into.size() bytes from where the last read ended: their
  // number in `count`, 0 at the end.
  virtual FileError read(std::span<char> into, std::size_t& count) = 0;
  // Writes all of `bytes` where the last write ended (for a file opened for
  // appending, at its end), or at `offset`, however the system splits them.
  virtual FileError write(std::string_view bytes) = 0;
  virtual FileError write_at(std::string_view bytes, std::uint64_t offset) = 0;
  // Forces what was written to the disk.
  virtual FileError flush() = 0;
  // Cuts the file back, or lengthens it, to `size` bytes.
  virtual FileError cut_to(std::uint64_t size) = 0;
  // The lock a game takes on the file it saves: exclusive, never waiting,
  // held until the file is closed. Another game's save and sweep meet it; a
  // reader never does.
  virtual Locking lock() = 0;
  // None when the system cannot say.
  virtual std::optional<FileIdentity> identity() const = 0;
  // Closes the file, for a call that needs it closed (a move on Windows).
  virtual void close() = 0;
};

// Why a file is opened, which decides how. No open waits, so a FIFO holds up
// nothing, and only a plain file is opened (otherwise Kind::unsupported).
enum class Opening {
  read,            // a game's file, following a link at the name
  write_in_place,  // a file of several links, to be written over
  sweep,           // a temporary a save may have left, to be locked and removed
  read_journal,    // the journal, never through a link
  begin_journal,   // a new journal for appending, in the place of one left standing
  append_journal,  // the journal standing, for appending
  cut_journal,     // the journal standing, to be cut back
};

// A file system's answer to an open.
struct Opened {
  std::unique_ptr<SystemFile> file;  // null when it failed
  FileError error;
};

// A directory of the system's, and the calls on the names in it.
class SystemDirectory {
 public:
  virtual ~SystemDirectory() = default;

  virtual Opened open(const std::string& name, Opening how) const = 0;
  // The names in the directory that start with `prefix`; none where it
  // cannot be listed.
  virtual std::vector<std::string> names(std::string_view prefix) const = 0;
  // Not following a link at the name; none when nothing stands there.
  virtual std::optional<FileIdentity> identity(const std::string& name) const = 0;
  // A second name for the file at `from`.
  virtual FileError link(const std::string& from, const std::string& to) const = 0;
  // Renames, never replacing what stands at `to`.
  virtual FileError move_new(const std::string& from, const std::string& to) const = 0;
  virtual FileError remove(const std::string& name) const = 0;
  // Makes the directory's new entries durable: 0, or the failure number.
  virtual int sync() const = 0;
};

// The file a save of a name writes, as the system reaches it: the end of
// the name's symbolic links, in its own directory.
class SaveTarget {
 public:
  virtual ~SaveTarget() = default;

  virtual const SystemDirectory& directory() const = 0;
  // The file's name in that directory.
  virtual const std::string& name() const = 0;
  // How many names the file standing there has; 0 when none stands there.
  virtual unsigned links() const = 0;
  // A file of that directory as the player reaches it from the game's.
  virtual std::string shown(const std::string& file) const = 0;

  // Throws unless the file standing there can be moved out of the way now,
  // where that is the file's to say and not the directory's (Windows: leave
  // to delete it, and no other program holding it unshared).
  virtual void check_movable() const = 0;
  // A new file beside the target for the save to write, hidden, given the
  // target's attributes where the system carries them from the start: under
  // `name` where nothing stands (Kind::exists otherwise), or with no name at
  // all when `name` is empty (Kind::unsupported where the system has no
  // unnamed files).
  virtual Opened create_temporary(const std::string& name) const = 0;
  // Gives an unnamed temporary a name, where nothing stands.
  virtual FileError name_temporary(SystemFile& temporary, const std::string& name) const = 0;
  // Puts the finished temporary, flushed, in the target's place in one
  // step, replacing the file standing there, with the attributes a save
  // carries over.
  virtual FileError replace_with(SystemFile& temporary, const std::string& name) const = 0;
};

// The system's file calls. Throws Failure where the directory is not there
// (76, "Path not found") or the name is none the system takes (64).
class FileCalls {
 public:
  virtual ~FileCalls() = default;

  // Throws unless `name` is a plain file name that the system takes as it
  // stands.
  virtual void check_name(std::string_view name) const = 0;
  // The longest start of `name` that leaves room in a file name for
  // `reserved` more of the units the system counts a name's length in
  // (bytes; UTF-16 units on Windows, never half a pair of them).
  virtual std::string name_start(std::string_view name, std::size_t reserved) const = 0;

  virtual std::unique_ptr<SystemDirectory> open_directory(const std::string& path) const = 0;
  // The target of a save of `name` in the directory at `path`; throws
  // unless what stands there may be replaced by a save (a plain file, that
  // the player may write).
  virtual std::unique_ptr<SaveTarget> save_target(const std::string& path,
                                                  const std::string& name) const = 0;
};

}  // namespace vizer
