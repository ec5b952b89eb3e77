// The session the window opens in, on Windows: there is always a desktop;
// the console of the program that started the game, when it had one, is
// the terminal; and none means that the game was started from the desktop.

#include <windows.h>

#include <algorithm>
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

// The console's device for a standard stream that had nowhere to go; one
// that cannot be opened keeps nowhere to go, as before.
void to_the_console(std::FILE* stream, const char* device, const char* mode) {
  if (std::freopen(device, mode, stream) == nullptr) return;
  // Errors as a console program's are: unbuffered.
  if (stream == stderr) std::setvbuf(stream, nullptr, _IONBF, 0);
}

void restore_console() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  SetConsoleMode(out, mode_before);
  SetConsoleOutputCP(code_page_before);
}

}  // namespace

std::optional<std::string> missing_desktop() {
  return std::nullopt;
}

void join_the_terminal() {
  // A stream that the starting program handed over (a file, a pipe, the
  // console launcher's console) stays where it goes; the C library set up
  // the others with nowhere to write.
  const auto handed_over = [](DWORD stream) {
    HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
  };
  const bool input = handed_over(STD_INPUT_HANDLE);
  const bool output = handed_over(STD_OUTPUT_HANDLE);
  const bool errors = handed_over(STD_ERROR_HANDLE);
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!input) to_the_console(stdin, "CONIN$", "r");
  if (!output) to_the_console(stdout, "CONOUT$", "w");
  if (!errors) to_the_console(stderr, "CONOUT$", "w");
}

bool started_from_the_desktop() {
  DWORD process = 0;
  return GetConsoleProcessList(&process, 1) == 0;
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
