#include "platform/desktop_check.h"

namespace vizer {
namespace {

bool is_set(const char* value) {
  return value != nullptr && value[0] != '\0';
}

}  // namespace

std::optional<std::string> missing_desktop(const char* display, const char* wayland_display,
                                           const char* video_driver) {
  if (is_set(video_driver) || is_set(display) || is_set(wayland_display)) return std::nullopt;
  return "no desktop to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::optional<std::string> not_a_desktop(std::string_view driver, const char* video_driver) {
  if (is_set(video_driver) || driver == "x11" || driver == "wayland") return std::nullopt;
  return "no desktop to open the window on: SDL found only its \"" + std::string(driver) +
         "\" video driver";
}

}  // namespace vizer
