/*
 * Blocks the ending signals in the constructor, so that threads started later inherit the mask and
 * one thread can collect them with sigwait. That thread calls `asked` itself for each signal,
 * until the destructor wakes and joins it.
 */
#include "platform/linux/signal_watcher.h"

#include <pthread.h>

#include <memory>
#include <utility>

#include "platform/linux/ending_signals.h"
#include "platform/system.h"

namespace vizer {
namespace {

// Sent by the destructor to wake the watching thread; blocked and waited for
// even when the program was started with it ignored.
constexpr int stop_signal = SIGUSR1;

}  // namespace

SignalWatcher::SignalWatcher() {
  sigemptyset(&blocked_);
  sigemptyset(&ignored_);
  for (const int signal : signals_asking_to_end()) {
    if (is_ignored(signal)) {
      sigaddset(&ignored_, signal);
    } else {
      sigaddset(&blocked_, signal);
    }
  }
  sigaddset(&blocked_, stop_signal);
  pthread_sigmask(SIG_BLOCK, &blocked_, nullptr);
}

void SignalWatcher::start(std::function<void(int)> asked) {
  thread_ = std::thread([this, asked = std::move(asked)] {
    for (;;) {
      int signal = 0;
      if (sigwait(&blocked_, &signal) != 0) return;
      if (stopping_) return;
      // This can only be stop_signal: the constructor puts no other signal in both sets.
      if (sigismember(&ignored_, signal) == 1) continue;
      int none = 0;
      // Keeps the first signal only; later ones still reach `asked`.
      received_.compare_exchange_strong(none, signal);
      asked(signal);
    }
  });
}

int SignalWatcher::exit_status_after(int number) const {
  return vizer::exit_status_after(number);
}

SignalWatcher::~SignalWatcher() {
  if (thread_.joinable()) {
    // Set before the kill, so that the woken thread sees it and returns.
    stopping_ = true;
    pthread_kill(thread_.native_handle(), stop_signal);
    thread_.join();
  }
}

std::unique_ptr<EndingRequests> watch_ending_requests() {
  return std::make_unique<SignalWatcher>();
}

}  // namespace vizer
