// The session the window opens in, on Windows: there is always a desktop;
// the console, when there is one, is the terminal; and a console that
// Windows made for the game alone means that it was started from the
// desktop.

#include <windows.h>

#include <array>
#include <cstdlib>

#include "desktop/system.h"

namespace vizer {
namespace {

// The console as it was before the end screen's colours and characters
// were switched on, put back at the program's end.
UINT code_page_before = 0;
DWORD mode_before = 0;
bool console_changed = false;

void restore_console() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  SetConsoleMode(out, mode_before);
  SetConsoleOutputCP(code_page_before);
}

}  // namespace

std::optional<std::string> missing_desktop() {
  return std::nullopt;
}

bool started_from_the_desktop() {
  // Explorer or a shortcut starts a console program in a console of its own;
  // a terminal shares its console with the programs started from it.
  std::array<DWORD, 2> processes{};
  if (GetConsoleProcessList(processes.data(), static_cast<DWORD>(processes.size())) > 1) {
    return false;
  }
  // That console window would stand empty beside the game's.
  FreeConsole();
  return true;
}

// A console takes the end screen when it reads colour sequences and UTF-8:
// both are switched on here, and switched back when the program ends.
bool output_is_a_terminal() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (out == nullptr || out == INVALID_HANDLE_VALUE || !GetConsoleMode(out, &mode)) return false;
  if (console_changed) return true;
  if (!SetConsoleMode(out, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
    return false;
  }
  code_page_before = GetConsoleOutputCP();
  mode_before = mode;
  console_changed = true;
  SetConsoleOutputCP(CP_UTF8);
  std::atexit(restore_console);
  return true;
}

void prepare_window_system() {
  // The program's manifest (data/windows/vizer.manifest) makes it aware of
  // each monitor's scale, so that the window's pixels are the screen's.
}

}  // namespace vizer
