#pragma once
// The window's size: the one it opens at, and the whole multiple of the
// game's 640 x 480 frame that a size shows.

#include <optional>

#include "desktop/scaling.h"
#include "platform/native_window.h"

namespace vizer {

// The scale a window opens at in a usable desktop area of usable_w x
// usable_h: the one wanted, by default 2, but never more than fits, and at
// least 1.
int fitting_scale(std::optional<int> wanted, int usable_w, int usable_h);

// The size a window opens at in that area. A scale wanted (given or
// remembered), and integer scaling, give the frame times fitting_scale;
// sharp scaling with none fills about 90 % of the area each way at 4:3, and
// never less than the frame's own size.
WindowSize opening_size(Scaling scaling, std::optional<int> wanted, int usable_w, int usable_h);

// The whole factor at which a window of w x h shows the frame, at least 1.
int scale_shown(int w, int h);

}  // namespace vizer
