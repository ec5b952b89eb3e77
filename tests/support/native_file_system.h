#pragma once
// The file system and the journal storage of the system the tests run on,
// for the tests that play with real files in a scratch directory.

#ifdef _WIN32
#include "windows/windows_file_system.h"
#include "windows/windows_journal_storage.h"
namespace vizer {
using NativeFileSystem = WindowsFileSystem;
using NativeJournalStorage = WindowsJournalStorage;
}  // namespace vizer
#else
#include "posix/posix_file_system.h"
#include "posix/posix_journal_storage.h"
namespace vizer {
using NativeFileSystem = PosixFileSystem;
using NativeJournalStorage = PosixJournalStorage;
}  // namespace vizer
#endif
