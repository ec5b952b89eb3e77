#pragma once
// The journal as a hidden file in the game's directory, beside vizer5.sav,
// kept the same way on every system over the system's own calls
// (file_calls.h). Each append is one write to a file kept open for
// appending, never forced to the disk: on the usual file systems a crash or
// a power cut then leaves the journal as it stood after one of those
// writes, a little behind at worst. Only a plain file is read or written,
// never through a link, so a FIFO or a link in its place neither hangs the
// game nor leads it elsewhere; the system keeps it for the player alone
// (mode 0600) or hidden (Windows).

#include <memory>
#include <string>

#include "host/journal_storage.h"
#include "platform/file_calls.h"

namespace vizer {

class DirectoryJournalStorage : public JournalStorage {
 public:
  // `directory` in UTF-8, as DirectoryFileSystem takes it.
  DirectoryJournalStorage(std::string directory, const FileCalls& calls);

  Contents read(std::size_t at_most) override;
  int begin(std::string_view bytes) override;
  int append(std::string_view bytes) override;
  int cut_to(std::size_t size) override;
  std::optional<std::string> keep_aside(int& failure) override;
  void remove() override;

 private:
  // The game's directory, looked up anew each time, as the progress file's
  // is; null with `failure` set when it is not there.
  std::unique_ptr<SystemDirectory> open_directory(int& failure) const;
  // Opens the journal: 0, or the failure.
  int open_journal(Opening how);

  std::string directory_;
  const FileCalls& calls_;
  std::unique_ptr<SystemFile> journal_;  // open for appending once begun or first appended to
};

}  // namespace vizer
