#pragma once
// The game needs a desktop to show its window on. Without one SDL falls back
// to a driver that draws nowhere ("offscreen"), and the game would wait
// forever at a title nobody can see; so unless SDL_VIDEODRIVER asks for such
// a driver on purpose, the game says so and ends at once. Before SDL starts,
// the system says whether there is a desktop to try (missing_desktop in
// platform/system.h); after, SDL's choice of driver says whether it found one.

#include <optional>
#include <string>
#include <string_view>

namespace vizer {

// From the name of the driver SDL chose, and SDL_VIDEODRIVER's value (null
// when unset): the message when that is not a desktop's (X11, Wayland or
// Windows) and nobody asked for it.
std::optional<std::string> not_a_desktop(std::string_view driver, const char* video_driver);

}  // namespace vizer
