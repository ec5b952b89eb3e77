#pragma once
// The signals whose default action ends the program, and how the game takes
// each, so that none of them leaves the keyboard's Num Lock switched off:
//
//   asked to end   SIGHUP SIGINT SIGQUIT SIGUSR1 SIGUSR2 SIGPIPE SIGALRM
//                  SIGTERM SIGSTKFLT SIGXCPU SIGXFSZ SIGVTALRM SIGPROF SIGIO
//                  SIGPWR, and the real-time signals SIGRTMIN to SIGRTMAX:
//                  taken by SignalWatcher, they end the game at once as a
//                  closed window does, Num Lock put back on the way out; the
//                  status is 128 + the signal. Those whose default dumps core
//                  (SIGQUIT, SIGXCPU, SIGXFSZ) are raised again at the very
//                  end with that default, so the core is written when the
//                  system wants one.
//   faults         SIGSEGV SIGBUS SIGFPE SIGILL SIGTRAP SIGABRT SIGSYS: the
//                  program may be broken by then, so FaultNumLock puts Num
//                  Lock back with one prepared write, waits for the X
//                  server to have taken it, and lets the fault take its
//                  course.
//
// SIGKILL cannot be caught. A signal the game was started with ignored (as
// nohup does with SIGHUP) stays ignored. SIGPIPE and SIGXFSZ caused by the
// game's own writes stay blocked in its thread: the write fails instead, and
// the game reports that as it reports any failed write.

#include <vector>

namespace vizer {

std::vector<int> signals_asking_to_end();
const std::vector<int>& fault_signals();

// Whether the signal's default action writes a core file.
bool dumps_core(int number);

// Whether the signal is ignored now; asked before the game changes anything,
// whether the program was started with it ignored.
bool is_ignored(int number);

// The exit status after the game ended at once for a signal, which is
// blocked: 128 + the signal. When the signal's default dumps core, it is
// raised again with that default first, and the program ends there.
int exit_status_after(int number);

}  // namespace vizer
