#pragma once
// The file system and the journal storage of the system the tests run on,
// for the tests that play with real files in a scratch directory.

#ifdef _WIN32
#include "platform/windows/windows_file_system.h"
#include "platform/windows/windows_journal_storage.h"
namespace vizer {
using NativeFileSystem = WindowsFileSystem;
using NativeJournalStorage = WindowsJournalStorage;
}  // namespace vizer
#else
#include "platform/linux/posix_file_system.h"
#include "platform/linux/posix_journal_storage.h"
namespace vizer {
using NativeFileSystem = PosixFileSystem;
using NativeJournalStorage = PosixJournalStorage;
}  // namespace vizer
#endif
