#pragma once
// The game in a window: opens it, plays the game, and ends the way the game
// ended, with the real Num Lock in order on every way out.

#include "desktop/desktop_start.h"

namespace vizer {

// Returns the process's exit status.
int run_front_end(const DesktopStart& start);

}  // namespace vizer
