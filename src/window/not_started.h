#pragma once
// Why the game does not start, where the player sees it. Started from the
// desktop (the menu, Explorer, a shortcut), the game has no terminal in view
// to say it on: there the message shows in a message box as well, which
// SDL shows without a window of the game's, and without its video running.

#include "desktop/desktop_start.h"

namespace vizer {

// Writes what a run that ends before its game says, shows its message box,
// and gives its exit status.
int end_early(const EarlyEnd& end);

}  // namespace vizer
