#pragma once
// How a run of the game ended. The core throws ProgramEnd to leave, from
// end_program, from a failure while no trap is set, or when the host's wait
// says the game must end; only the game runner catches it. Each front-end
// decides from the reason what its process does: its exit status, and
// whether it must put the real Num Lock back itself.

#include <string>

namespace vizer {

enum class EndReason {
  quit,            // the end screen after Esc and the save prompt
  failed_save,     // the same end screen, but the progress was not saved
  closed,          // the player closed the window or page at a prompt
  signal,          // the process was told to end by a signal
  failure,         // an operation failed while no failure trap was set
  script_used_up,  // a scripted host ran out of keys
};

struct ProgramEnd {
  EndReason reason = EndReason::quit;
  std::string message;  // for the player, or empty
  int signal = 0;       // with EndReason::signal
};

// The usual exit status: 0 after the end screen or a closed window, 1 after a
// failure or a failed save, 128 + the signal's number after a signal. A
// scripted host that runs out of keys has a status of its own.
inline int exit_status_of(const ProgramEnd& end) {
  switch (end.reason) {
    case EndReason::quit:
    case EndReason::closed:
      return 0;
    case EndReason::signal:
      return 128 + end.signal;
    case EndReason::failed_save:
    case EndReason::failure:
    case EndReason::script_used_up:
      break;
  }
  return 1;
}

// True when the game went through its quit sequence, which switches Num Lock
// back itself; after any other end the front-end must do it.
inline bool game_restored_lock_keys(EndReason reason) {
  return reason == EndReason::quit || reason == EndReason::failed_save;
}

}  // namespace vizer
