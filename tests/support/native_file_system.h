#pragma once
// The file system of the system the tests run on, for the tests that play
// with real files in a scratch directory.

#ifdef _WIN32
#include "windows/windows_file_system.h"
namespace vizer {
using NativeFileSystem = WindowsFileSystem;
}
#else
#include "posix/posix_file_system.h"
namespace vizer {
using NativeFileSystem = PosixFileSystem;
}
#endif
