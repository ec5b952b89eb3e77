#pragma once
// One replay: the real game run in a directory with a scripted keyboard,
// writing its screenshots, the final screen and optionally the play state.

#include <ostream>

#include "replay/replay_options.h"

namespace vizer {

namespace replay_status {
inline constexpr int bad_script = 2;
inline constexpr int script_ran_out = 3;
}  // namespace replay_status

// Returns the exit status: the game's own (0 after end_program), 3 when the
// script ran out while the game asked for a key, 2 for a bad script or
// command line, 1 when a file could not be read or written. Messages go to err.
int run_replay(const ReplayOptions& options, std::ostream& err);

}  // namespace vizer
