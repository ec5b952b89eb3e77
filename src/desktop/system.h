#pragma once
// The system services: what the desktop programs ask of the system they run
// on, each behind an interface of this folder. The library of one system
// defines the functions below, and the build links the one of the system it
// builds for:
//
//   src/posix    files, folders, ending signals, the session (POSIX systems)
//   src/x11      the lock keys and the window, on an X display
//   src/windows  all of them, on Windows
//
// The single-instance lock is to come the same way: its interface here, its
// implementations beside the others.
//
// Only the programs call these (src/window, src/replay); the logic of this
// folder is handed the services it needs, so that it works with any system's
// and with a test's.

#include <memory>
#include <optional>
#include <string>

#include "desktop/ending_requests.h"
#include "desktop/files.h"
#include "desktop/folders.h"
#include "desktop/lock_keys.h"
#include "desktop/native_window.h"

namespace vizer {

const Files& system_files();
const Folders& system_folders();

// Watches from now on; made before SDL starts any thread of its own, since a
// POSIX signal goes to any thread that does not block it.
std::unique_ptr<EndingRequests> watch_ending_requests();

// Before SDL starts: why there is no desktop to open a window on, or nothing
// when there may be one.
std::optional<std::string> missing_desktop();

// Whether standard output is a terminal, which the end screen is printed to.
bool output_is_a_terminal();

// Before SDL's video starts: what the display system needs set up first.
void prepare_window_system();

// The size the window has on the display, where the display system knows it
// apart from SDL; none elsewhere.
std::optional<WindowSize> shown_size(const NativeWindow& window);

// The lock keys of the keyboard the window takes its keys from; null where
// the system has none to give.
std::unique_ptr<LockKeys> lock_keys_of(const NativeWindow& window);

}  // namespace vizer
