#pragma once
// What asks a Windows program to end from outside its window, passed on as
// ending requests, so that they end the game through the same path as a
// closed window, with the real Num Lock put back on the way out:
//
// | Request                              | Number          |
// |--------------------------------------|-----------------|
// | Ctrl+C in the console                | 2 (as SIGINT)   |
// | Ctrl+Break in the console            | 21 (as SIGBREAK)|
// | the console closed                   | 1 (as SIGHUP)   |
// | logoff, shutdown (WM_ENDSESSION)     | 15 (as SIGTERM) |
//
// Windows ends the program itself once it has told it that its console
// closes, or the session ends: the watcher holds the system back until the
// game has ended (the destructor says so). A console program that uses
// windows hears of logoff and shutdown only as a window does, so a hidden
// window of the watcher's own thread listens for them.

#include <functional>
#include <memory>

#include "platform/ending_requests.h"

namespace vizer {

class ConsoleEvents final : public EndingRequests {
 public:
  ConsoleEvents();
  ~ConsoleEvents() override;
  ConsoleEvents(const ConsoleEvents&) = delete;
  ConsoleEvents& operator=(const ConsoleEvents&) = delete;

  void start(std::function<void(int)> asked) override;
  int received() const override;
  // STATUS_CONTROL_C_EXIT, the status Windows gives a program that such a
  // request ends.
  int exit_status_after(int number) const override;
};

}  // namespace vizer
