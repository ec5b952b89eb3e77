// The signals the game takes are exactly those whose default action ends a
// process, as this system's kernel has them, and a signal whose default dumps
// core still ends the program by that default.

#include "platform/linux/ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace vizer {
namespace {

// Runs body in a child process with every signal at its default and
// unblocked, and no core files; returns its wait status.
template <class Body>
int status_of_child(Body&& body) {
  const pid_t child = fork();
  if (child == 0) {
    for (int number = 1; number <= SIGRTMAX; ++number) {
      if (number != SIGKILL && number != SIGSTOP) signal(number, SIG_DFL);
    }
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_UNBLOCK, &all, nullptr);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return 0;  // stopped, not ended
  }
  return status;
}

// The status of a child that could not even raise the signal: qemu-user
// cannot deliver the last real-time signals, which it keeps for itself.
constexpr int not_raised = 99;

int status_of_raising(int number) {
  return status_of_child([&] {
    if (raise(number) != 0) _exit(not_raised);
  });
}

bool default_ends_a_process(int status, int number) {
  return WIFSIGNALED(status) && WTERMSIG(status) == number;
}

bool contains(const std::vector<int>& signals, int number) {
  return std::ranges::find(signals, number) != signals.end();
}

TEST(EndingSignals, AreEveryCatchableSignalWhoseDefaultEndsAProcess) {
  const std::vector<int> asking = signals_asking_to_end();
  for (int number = 1; number <= SIGRTMAX; ++number) {
    if (number == SIGKILL || number == SIGSTOP) continue;
    if (number > SIGSYS && number < SIGRTMIN) continue;  // the C library's own
    const int status = status_of_raising(number);
    if (WIFEXITED(status) && WEXITSTATUS(status) == not_raised) continue;
    const bool taken = contains(asking, number) || contains(fault_signals(), number);
    EXPECT_EQ(taken, default_ends_a_process(status, number)) << number << " " << strsignal(number);
    EXPECT_FALSE(contains(asking, number) && contains(fault_signals(), number)) << number;
  }
}

TEST(EndingSignals, ACoreDumpingSignalIsRaisedAgainAfterTheGame) {
  const int status = status_of_child([] {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGQUIT);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    signal(SIGQUIT, SIG_IGN);  // as good as any handler: it must go
    _exit(exit_status_after(SIGQUIT));
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGQUIT);
}

TEST(EndingSignals, OtherSignalsEndWith128PlusTheSignal) {
  const int status = status_of_child([] { _exit(exit_status_after(SIGTERM)); });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}

}  // namespace
}  // namespace vizer
