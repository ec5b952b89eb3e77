#pragma once
// The signals that ask the program to end (ending_signals.h), passed on as
// ending requests, so that they end the game through the same path as a
// closed window, with the lock keys restored on the way out. The signals are
// blocked in every thread and taken by one thread of ours with sigwait.
// Signals the program was started with ignored stay ignored.

#include <signal.h>

#include <atomic>
#include <thread>

#include "platform/ending_requests.h"

namespace vizer {

class SignalWatcher final : public EndingRequests {
 public:
  // Blocks the signals; construct before any other thread starts.
  SignalWatcher();
  ~SignalWatcher() override;
  SignalWatcher(const SignalWatcher&) = delete;
  SignalWatcher& operator=(const SignalWatcher&) = delete;

  void start(std::function<void(int)> asked) override;
  int received() const override { return received_; }
  int exit_status_after(int number) const override;

 private:
  sigset_t blocked_;  // the signals taken, and the one that stops the thread
  sigset_t ignored_;  // those among them that the program was started with ignored
  std::atomic<bool> stopping_{false};
  std::atomic<int> received_{0};
  std::thread thread_;
};

}  // namespace vizer
