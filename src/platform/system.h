#pragma once
// The system services: what the desktop programs ask of the system they run
// on, each behind an interface of this folder. The library of one system
// defines the functions below, and the build links the one of the system it
// builds for:
//
//   platform/linux    files, folders, ending signals, the session (Linux)
//   platform/x11      the lock keys and the window, on an X display
//   platform/speechd  the speech, through speech-dispatcher (Linux)
//   platform/windows  all of them, on Windows
//
// Only the programs call these (src/window, src/replay); the desktop logic
// (src/desktop) is handed the services it needs, so that it works with any
// system's and with a test's.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ending_requests.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/game_lock.h"
#include "platform/lock_keys.h"
#include "platform/native_window.h"
#include "platform/speech_service.h"
#include "platform/system_services.h"

namespace vizer {

const Files& system_files();
// The calls system_files() makes on the game's files, for the tests of the
// save and the journal.
const FileCalls& system_file_calls();
const Folders& system_folders();

// The lock on the file `file` of the game played in that folder (the file
// its links lead to), or why not: another game holds it, or the system
// could not take it. A folder that is not there, or one where no game could
// save, gets a lock that holds nothing.
GameLockClaim lock_game_file(const std::string& folder, std::string_view file);

// Watches from now on; made before SDL starts any thread of its own, since a
// POSIX signal goes to any thread that does not block it.
std::unique_ptr<EndingRequests> watch_ending_requests();

// Before SDL starts: why there is no desktop to open a window on, or nothing
// when there may be one.
std::optional<std::string> missing_desktop();

// First of all in the game: takes the terminal of the program that started
// it, when that has one and the game was started without (vizer.exe is a
// Windows program, so that Explorer shows no console for it), giving the
// standard streams that had nowhere to go to it; so the output, the end
// screen and Ctrl+C are the terminal's, as a console program's are. A POSIX
// program has its terminal already.
void join_the_terminal();

// Whether the system started the program from its desktop rather than from
// a terminal, so that its files go where --desktop puts them: on Windows,
// when the game found no console to join (Explorer, a shortcut). POSIX
// desktops start the game with --desktop instead, and there this is never
// so.
bool started_from_the_desktop();

// Writes `text` (UTF-8, with colours as ANSI escape sequences) to standard
// output when that is a terminal, and nothing otherwise: the end screen,
// which so stays in view after the window has gone.
void show_on_terminal(std::string_view text);

// Before SDL's video starts: what the display system needs set up first.
void prepare_window_system();

// The size the window has on the display, where the display system knows it
// apart from SDL; none elsewhere.
std::optional<WindowSize> shown_size(const NativeWindow& window);

// Calls `destroyed` once when another program destroys the window, which
// the game then takes for the window closed; the display system's errors
// about it end the program no more. Never called where nothing can do that.
void on_window_destroyed(const NativeWindow& window, std::function<void()> destroyed);

// Whether another program destroyed the window that on_window_destroyed
// watches. The window is then left to the display system: SDL would wait
// for ever for a window that is gone to be taken off the screen.
bool window_destroyed(const NativeWindow& window);

// The lock keys of the keyboard the window takes its keys from; null where
// the system has none to give.
std::unique_ptr<LockKeys> lock_keys_of(const NativeWindow& window);

// The system's speech, not yet opened.
std::unique_ptr<SpeechService> system_speech();

// Whether the desktop's screen reader is on, which --speech auto follows.
// It may wait a moment for the desktop's answer: asked off the game's thread.
bool screen_reader_on();

// The services above that a desktop program's start asks for.
inline SystemServices system_services() {
  return {
      system_folders(),
      system_files(),
      [](const std::string& folder, std::string_view file) { return lock_game_file(folder, file); },
      [] { return watch_ending_requests(); },
      [] { return started_from_the_desktop(); },
      [] { return missing_desktop(); }};
}

}  // namespace vizer
