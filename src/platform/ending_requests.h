#pragma once
// The system asking the program to end, from outside its window: signals on
// POSIX systems, console events on Windows. Each request ends the game at
// once, as a closed window does, so that it leaves by the same way out, with
// the real Num Lock put back.

#include <functional>

namespace vizer {

class EndingRequests {
 public:
  virtual ~EndingRequests() = default;

  // From now on each request calls `asked` with its number (the signal's),
  // on a thread of the watcher's own; a request that came before is passed
  // on now.
  virtual void start(std::function<void(int)> asked) = 0;

  // The number of the first request; 0 for none.
  virtual int received() const = 0;

  // The exit status after the game ended at once for request `number`:
  // 128 + number, unless the system wants the program to end otherwise
  // (a POSIX signal whose default writes a core file is raised again).
  virtual int exit_status_after(int number) const = 0;
};

}  // namespace vizer
