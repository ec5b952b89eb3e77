/*
 * Takes blocked signals with sigwait on a thread of its own and posts them to SDL's queue. Threads
 * inherit the mask of their creator, so the constructor's block covers those started later from
 * the same thread.
 */
#include "platform/signal_watcher.h"

#include <pthread.h>

namespace vizer {
namespace {

// Sent by the destructor to wake the watching thread.
constexpr int stop_signal = SIGUSR1;

}  // namespace

SignalWatcher::SignalWatcher() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  sigaddset(&signals_, stop_signal);
  pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

void SignalWatcher::start(Uint32 event_type) {
  thread_ = std::thread([this, event_type] {
    for (;;) {
      int signal = 0;
      if (sigwait(&signals_, &signal) != 0) return;
      if (stopping_) return;
      if (signal == stop_signal) continue;
      SDL_Event event{};
      event.type = event_type;
      event.user.code = signal;
      SDL_PushEvent(&event);
    }
  });
}

SignalWatcher::~SignalWatcher() {
  if (thread_.joinable()) {
    // Set before the wake-up is sent: the thread would otherwise pass over stop_signal and wait
    // again, and join would not return.
    stopping_ = true;
    pthread_kill(thread_.native_handle(), stop_signal);
    thread_.join();
  }
}

}  // namespace vizer
