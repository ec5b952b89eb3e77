#pragma once
// Files by path on Linux: the game's folder and its journal through the
// system's file calls (platform/directory_file_system.h,
// directory_journal_storage.h); vizer.conf saved as vizer5.sav is (a link
// stays, a file of several links is written in place, the mode is kept, a
// killed save's temporary is swept away by the next); settings read only
// from plain files, without waiting; new files claimed with O_EXCL, which
// also refuses to follow a link at the name.

#include "platform/files.h"

namespace vizer {

class LinuxFiles final : public Files {
 public:
  using Files::Files;
  SmallFile read_small_file(const std::string& path, std::size_t longest) const override;
  NewFile create_new_file(const std::string& path) const override;
  void remove_file(const std::string& path) const override;
};

}  // namespace vizer
