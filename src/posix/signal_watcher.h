#pragma once
// The signals that ask the program to end (ending_signals.h) as SDL events,
// so that they end the game through the same path as a closed window, with
// the lock keys restored on the way out. The signals are blocked in every
// thread and taken by one thread of ours with sigwait, which posts an SDL
// event carrying the signal number. Signals the program was started with
// ignored stay ignored.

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

  // The first signal posted, the one the game ended for; 0 for none.
  int received() const { return received_; }

 private:
  sigset_t blocked_;  // the signals taken, and the one that stops the thread
  sigset_t ignored_;  // those among them that the program was started with ignored
  std::atomic<bool> stopping_{false};
  std::atomic<int> received_{0};
  std::thread thread_;
};

}  // namespace vizer
