/*
 * Sorts signals into those that ask the program to end and those that report a fault, and turns
 * the one that ended it into an exit status.
 */
#include "platform/linux/ending_signals.h"

#include <signal.h>

#include <algorithm>
#include <array>

namespace vizer {
namespace {

constexpr std::array named_signals_asking_to_end = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
    SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,
};

constexpr std::array core_dumping_signals = {
    SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGXCPU, SIGXFSZ, SIGSYS,
};

}  // namespace

std::vector<int> signals_asking_to_end() {
  std::vector<int> signals(named_signals_asking_to_end.begin(), named_signals_asking_to_end.end());
  // SIGRTMIN and SIGRTMAX are looked up at run time by the C library, so this range cannot join
  // the constexpr array above.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

const std::vector<int>& fault_signals() {
  static const std::vector<int> signals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS};
  return signals;
}

bool dumps_core(int number) {
  return std::ranges::find(core_dumping_signals, number) != core_dumping_signals.end();
}

bool is_ignored(int number) {
  struct sigaction action;
  // A null new action makes sigaction only report the current one; a failed call counts as not
  // ignored.
  return sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

int exit_status_after(int number) {
  if (dumps_core(number)) {
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigaction(number, &default_action, nullptr);
    // The signal is blocked here, so it waits until it is unblocked.
    raise(number);
    // Unblocking delivers the pending signal before pthread_sigmask returns, so the default action
    // set above must already be in place.
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, number);
    pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
  }
  // SIGTERM (15) gives 143.
  return 128 + number;
}

}  // namespace vizer
