#pragma once
// SIGINT and SIGTERM as SDL events, so that they end the game through the
// same path as a closed window, with the lock keys restored on the way out.
// The signals are blocked in every thread and taken by one thread of ours
// with sigwait, which posts an SDL event carrying the signal number.

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <thread>

namespace vizer {

class SignalWatcher {
 public:
  // Blocks the signals; construct before SDL starts any thread of its own.
  SignalWatcher();
  ~SignalWatcher();
  SignalWatcher(const SignalWatcher&) = delete;
  SignalWatcher& operator=(const SignalWatcher&) = delete;

  // Starts posting events of this type (event.user.code = the signal); a
  // signal that came before waits until then.
  void start(Uint32 event_type);

 private:
  sigset_t signals_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace vizer
