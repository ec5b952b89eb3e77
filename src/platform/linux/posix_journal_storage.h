#pragma once
// The journal as a hidden file in the game's directory, beside vizer5.sav.
// Each append is one write to a file kept open for appending, never forced
// to the disk: on the usual file systems a crash or a power cut then leaves
// the journal as it stood after one of those writes, a little behind at
// worst. The file is for the player alone (mode 0600); only a plain file is
// read, so a FIFO or a link in its place neither hangs the game nor leads it
// elsewhere.

#include <string>

#include "host/journal_storage.h"
#include "platform/linux/descriptor.h"

namespace vizer {

class PosixJournalStorage : public JournalStorage {
 public:
  explicit PosixJournalStorage(std::string directory);

  Contents read(std::size_t at_most) override;
  int begin(std::string_view bytes) override;
  int append(std::string_view bytes) override;
  int cut_to(std::size_t size) override;
  std::optional<std::string> keep_aside(int& failure) override;
  void remove() override;

 private:
  // The game's directory, opened anew each time, as the progress file's is.
  Descriptor open_directory(int& failure) const;
  // The journal open for appending: 0, or the failure.
  int open_journal();
  // A file of the directory as the player reaches it from the current one.
  std::string shown(const std::string& file) const;

  std::string directory_;
  Descriptor journal_;  // open for appending once begun or first appended to
};

}  // namespace vizer
