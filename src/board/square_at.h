#pragma once
// Which square a click on the board falls in.

#include "display/screen.h"
#include "host/host.h"

namespace vizer {

// The square index whose inside holds the clicked pixel of the frame, or 0
// for a black cell, a line of the grid, its frame or anywhere outside it.
// The board area must be the current viewport and window, as in play.
int square_at(const Screen& screen, Click click);

}  // namespace vizer
