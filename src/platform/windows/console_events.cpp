#include "platform/windows/console_events.h"

#include <windows.h>

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/system.h"

namespace vizer {
namespace {

constexpr int interrupt = 2;
constexpr int console_break = 21;
constexpr int console_closed = 1;
constexpr int session_ending = 15;
constexpr wchar_t session_window_class[] = L"vizer ending requests";
constexpr DWORD quit_retry_ms = 10;

// The system calls its handlers on threads of its own, with no way to hand
// them an object: one watcher's state for the whole process.
struct Watch {
  std::mutex mutex;
  std::function<void(int)> asked;  // empty until start
  int waiting = 0;                 // a request that came before start
  std::atomic<int> received{0};
  // Set once the game has ended, so that the system may end the program.
  HANDLE game_ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE session_thread = nullptr;
  DWORD session_thread_id = 0;
};

Watch& watch() {
  static Watch* const state = new Watch;  // never freed: handlers may still run
  return *state;
}

void ask(int number) {
  Watch& w = watch();
  int none = 0;
  w.received.compare_exchange_strong(none, number);
  const std::lock_guard lock(w.mutex);
  if (w.asked) {
    w.asked(number);
  } else if (w.waiting == 0) {
    w.waiting = number;
  }
}

void wait_for_the_game_to_end() {
  WaitForSingleObject(watch().game_ended, INFINITE);
}

BOOL WINAPI on_console_event(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
      ask(interrupt);
      return TRUE;
    case CTRL_BREAK_EVENT:
      ask(console_break);
      return TRUE;
    case CTRL_CLOSE_EVENT:
      ask(console_closed);
      wait_for_the_game_to_end();
      return TRUE;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      ask(session_ending);
      wait_for_the_game_to_end();
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CALLBACK on_session_message(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_QUERYENDSESSION) return TRUE;
  if (message == WM_ENDSESSION) {
    if (w) {
      ask(session_ending);
      wait_for_the_game_to_end();
    }
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

DWORD WINAPI listen_for_session_end(LPVOID) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW kind{};
  kind.lpfnWndProc = on_session_message;
  kind.hInstance = instance;
  kind.lpszClassName = session_window_class;
  RegisterClassW(&kind);
  // A top-level window, never shown: only those hear that the session ends.
  if (CreateWindowExW(0, session_window_class, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                      instance, nullptr) == nullptr) {
    return 0;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}

}  // namespace

ConsoleEvents::ConsoleEvents() {
  Watch& w = watch();
  SetConsoleCtrlHandler(on_console_event, TRUE);
  w.session_thread =
      CreateThread(nullptr, 0, listen_for_session_end, nullptr, 0, &w.session_thread_id);
}

void ConsoleEvents::start(std::function<void(int)> asked) {
  Watch& w = watch();
  const std::lock_guard lock(w.mutex);
  w.asked = std::move(asked);
  if (w.waiting != 0) w.asked(std::exchange(w.waiting, 0));
}

int ConsoleEvents::received() const {
  return watch().received;
}

int ConsoleEvents::exit_status_after(int) const {
  return static_cast<int>(STATUS_CONTROL_C_EXIT);
}

ConsoleEvents::~ConsoleEvents() {
  Watch& w = watch();
  {
    const std::lock_guard lock(w.mutex);
    w.asked = nullptr;
  }
  SetEvent(w.game_ended);
  SetConsoleCtrlHandler(on_console_event, FALSE);
  if (w.session_thread != nullptr) {
    // Until the thread has its message queue, a message to it is lost.
    while (WaitForSingleObject(w.session_thread, quit_retry_ms) == WAIT_TIMEOUT) {
      PostThreadMessageW(w.session_thread_id, WM_QUIT, 0, 0);
    }
    CloseHandle(w.session_thread);
    w.session_thread = nullptr;
  }
}

std::unique_ptr<EndingRequests> watch_ending_requests() {
  return std::make_unique<ConsoleEvents>();
}

}  // namespace vizer
