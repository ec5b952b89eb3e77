#pragma once
// The file system and the journal storage of the system the tests run on,
// for the tests that play with real files in a scratch directory.

#include <string>
#include <utility>

#include "platform/directory_file_system.h"
#include "platform/directory_journal_storage.h"
#include "platform/system.h"

namespace vizer {

struct NativeFileSystem : DirectoryFileSystem {
  explicit NativeFileSystem(std::string directory)
      : DirectoryFileSystem(std::move(directory), system_file_calls()) {}
};

struct NativeJournalStorage : DirectoryJournalStorage {
  explicit NativeJournalStorage(std::string directory)
      : DirectoryJournalStorage(std::move(directory), system_file_calls()) {}
};

}  // namespace vizer
