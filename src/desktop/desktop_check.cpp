#include "desktop/desktop_check.h"

#include <algorithm>
#include <array>

namespace vizer {
namespace {

// SDL's names for the drivers of the desktops the game is built for.
constexpr std::array<std::string_view, 3> desktop_drivers = {"x11", "wayland", "windows"};

}  // namespace

std::optional<std::string> not_a_desktop(std::string_view driver, const char* video_driver) {
  if (video_driver != nullptr && video_driver[0] != '\0') return std::nullopt;
  if (std::ranges::find(desktop_drivers, driver) != desktop_drivers.end()) return std::nullopt;
  return "no desktop to open the window on: SDL found only its \"" + std::string(driver) +
         "\" video driver";
}

}  // namespace vizer
