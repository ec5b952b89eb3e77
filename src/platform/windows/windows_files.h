#pragma once
// Files by path on Windows, named in UTF-8 and opened through their UTF-16
// form: the game's folder and its journal through the system's file calls
// (platform/directory_file_system.h, directory_journal_storage.h);
// vizer.conf saved as vizer5.sav is (a link stays, a file of several links
// is written in place, the attributes are kept, a killed save's temporary
// is swept away by the next); settings read only from files on a disk, so
// that a pipe under the name never holds up the start; new files claimed
// with CREATE_NEW, which also refuses a name that a link stands under.

#include "platform/files.h"

namespace vizer {

class WindowsFiles final : public Files {
 public:
  using Files::Files;
  SmallFile read_small_file(const std::string& path, std::size_t longest) const override;
  NewFile create_new_file(const std::string& path) const override;
  void remove_file(const std::string& path) const override;
};

}  // namespace vizer
