#pragma once
// The game needs a desktop to show its window on. Without one SDL falls back
// to a driver that draws nowhere ("offscreen"), and the game would wait
// forever at a title nobody can see; so unless SDL_VIDEODRIVER asks for such
// a driver on purpose, the game says so and ends at once.

#include <optional>
#include <string>
#include <string_view>

namespace vizer {

// Before SDL starts, from the environment's values (null when unset): the
// message when there is no desktop to try.
std::optional<std::string> missing_desktop(const char* display, const char* wayland_display,
                                           const char* video_driver);

// After SDL started, from the name of the driver it chose: the message when
// that is not a desktop's (X11 or Wayland) and nobody asked for it.
std::optional<std::string> not_a_desktop(std::string_view driver, const char* video_driver);

}  // namespace vizer
