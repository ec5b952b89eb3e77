#pragma once
// The window's size in whole multiples of the game's 640 x 480 frame.

#include <optional>

namespace vizer {

// The scale a window opens at in a usable desktop area of usable_w x
// usable_h: the one wanted, by default 2, but never more than fits, and at
// least 1.
int fitting_scale(std::optional<int> wanted, int usable_w, int usable_h);

// The whole factor at which a window of w x h shows the frame, at least 1.
int scale_shown(int w, int h);

}  // namespace vizer
