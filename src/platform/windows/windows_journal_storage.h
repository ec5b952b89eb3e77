#pragma once
// The journal as a hidden file in the game's directory, beside vizer5.sav.
// Each append is one write to a file kept open for appending, never flushed
// to the disk: a crash or a power cut then leaves the journal as it stood
// after one of those writes, a little behind at worst. Only a plain file on
// a disk is read or written, so a link in its place leads nowhere else.

#include <string>

#include "host/journal_storage.h"
#include "platform/windows/handle.h"

namespace vizer {

class WindowsJournalStorage : public JournalStorage {
 public:
  // `directory` in UTF-8, as WindowsFileSystem takes it.
  explicit WindowsJournalStorage(std::string directory);

  Contents read(std::size_t at_most) override;
  int begin(std::string_view bytes) override;
  int append(std::string_view bytes) override;
  int cut_to(std::size_t size) override;
  std::optional<std::string> keep_aside(int& failure) override;
  void remove() override;

 private:
  // The journal's path, the directory looked up anew each time as the
  // progress file's is; empty with `failure` set when there is none.
  std::wstring journal_path(int& failure) const;
  // Opens the journal for writing at its end; 0, or the failure.
  int open_for_writing(DWORD disposition);
  // A file of the directory as the player reaches it from the current one.
  std::string shown(const std::string& file) const;

  std::string directory_;
  Handle journal_;  // open for appending once begun or first appended to
};

}  // namespace vizer
