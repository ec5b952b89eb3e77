#pragma once
// The session a program runs in on Linux: whether there is a desktop to
// open a window on (an X or a Wayland display), and whether its output is a
// terminal.

#include <optional>
#include <string>

namespace vizer {

// From the environment's values (null when unset): the message when there
// is no desktop to try. SDL_VIDEODRIVER names one on purpose.
std::optional<std::string> missing_desktop(const char* display, const char* wayland_display,
                                           const char* video_driver);

}  // namespace vizer
