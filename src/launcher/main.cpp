// vizer.com: the game's console launcher. vizer.exe is a Windows program,
// so that started from Explorer it shows no console window; but a console
// (cmd, PowerShell) does not wait for a Windows program, and would take its
// next command while the game plays and print its prompt before the end
// screen. Typed as "vizer", a console finds vizer.com first (.COM comes
// before .EXE): a console program, which a console waits for. It starts
// vizer.exe beside it with the same arguments and the same standard
// streams, waits for it, and ends with its exit status. The game joins the
// same console, so Ctrl+C and a closed console reach it as they would a
// console program; the launcher leaves them to the game.

#include <windows.h>

#include <cstdio>
#include <string>

#include "launcher/command_tail.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_errors.h"

namespace {

// The console's events are the game's to answer; the launcher waits on for
// its status.
BOOL WINAPI leave_to_the_game(DWORD) {
  return TRUE;
}

std::wstring game_beside_this_program() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto dot = path.find_last_of(L".\\");
  if (dot != std::wstring::npos && path[dot] == L'.') path.resize(dot);
  return path + L".exe";
}

}  // namespace

int main() {
  const std::wstring game = game_beside_this_program();
  std::wstring command =
      vizer::command_line_of(game, vizer::arguments_after_program(GetCommandLineW()));

  STARTUPINFOW start{};
  start.cb = sizeof start;
  BOOL inherit = FALSE;
  DWORD process = 0;
  if (GetConsoleProcessList(&process, 1) > 1) {
    // From a console: the game writes where this program writes.
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    inherit = TRUE;
  } else {
    // Double-clicked: the console Windows made for this program alone goes,
    // and the game starts as from Explorer.
    FreeConsole();
  }
  SetConsoleCtrlHandler(leave_to_the_game, TRUE);

  PROCESS_INFORMATION started{};
  if (!CreateProcessW(game.c_str(), command.data(), nullptr, nullptr, inherit, 0, nullptr, nullptr,
                      &start, &started)) {
    const DWORD error = GetLastError();
    std::fprintf(stderr, "vizer: cannot start %s: %s\n", vizer::narrowed(game).c_str(),
                 vizer::windows_error_text(error).c_str());
    return 1;
  }
  CloseHandle(started.hThread);
  WaitForSingleObject(started.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(started.hProcess, &status);
  CloseHandle(started.hProcess);
  return static_cast<int>(status);
}
