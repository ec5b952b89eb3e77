#include "platform/signal_watcher.h"

#include <pthread.h>

#include "platform/ending_signals.h"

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

void SignalWatcher::start(Uint32 event_type) {
  thread_ = std::thread([this, event_type] {
    for (;;) {
      int signal = 0;
      if (sigwait(&blocked_, &signal) != 0) return;
      if (stopping_) return;
      if (sigismember(&ignored_, signal) == 1) continue;
      int none = 0;
      received_.compare_exchange_strong(none, signal);
      SDL_Event event{};
      event.type = event_type;
      event.user.code = signal;
      SDL_PushEvent(&event);
    }
  });
}

SignalWatcher::~SignalWatcher() {
  if (thread_.joinable()) {
    // Set before the signal goes out, so that the woken thread sees it and returns instead of
    // calling back.
    stopping_ = true;
    pthread_kill(thread_.native_handle(), stop_signal);
    thread_.join();
  }
}

}  // namespace vizer
