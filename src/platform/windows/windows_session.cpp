// The session the window opens in, on Windows: there is always a desktop;
// the console, when there is one, is the terminal; and a console that
// Windows made for the game alone means that it was started from the
// desktop.

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/system.h"

namespace vizer {
namespace {

// The console as it was before the end screen's colours and characters
// were switched on, put back at the program's end.
UINT code_page_before = 0;
DWORD mode_before = 0;
bool console_changed = false;
// What one WriteFile takes to a console.
constexpr std::size_t largest_write = 16 * 1024;

void restore_console() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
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
  const DWORD sharing =
      GetConsoleProcessList(processes.data(), static_cast<DWORD>(processes.size()));
  if (sharing > 1) return false;
  // A console window of the game's alone would stand empty beside its own.
  if (sharing == 1) FreeConsole();
  return true;
}

// A console takes the end screen when it reads colour sequences and UTF-8:
// both are switched on for it, and switched back when the program ends. The
// bytes go to the console as they are; the C library would read them in
// its own code page.
void show_on_terminal(std::string_view text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (out == nullptr || out == INVALID_HANDLE_VALUE || !GetConsoleMode(out, &mode)) return;
  if (!console_changed) {
    if (!SetConsoleMode(out, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
      return;
    }
    code_page_before = GetConsoleOutputCP();
    mode_before = mode;
    console_changed = true;
    SetConsoleOutputCP(CP_UTF8);
    std::atexit(restore_console);
  }
  std::fflush(stdout);
  while (!text.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), largest_write));
    if (!WriteFile(out, text.data(), chunk, &written, nullptr) || written == 0) return;
    text.remove_prefix(written);
  }
}

}  // namespace vizer
