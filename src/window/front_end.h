#pragma once
// The game in a window: opens it, plays the game, and ends the way the game
// ended, with the real Num Lock in order on every way out.

#include "desktop/front_end_options.h"

namespace vizer {

// Returns the process's exit status.
int run_front_end(const FrontEndOptions& options);

}  // namespace vizer
