/*
 * Decides from environment variables whether a window can be tried, and prints text only when
 * standard output is a terminal.
 */
#include "platform/linux/desktop_session.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "platform/system.h"

namespace vizer {
namespace {

bool is_set(const char* value) {
  return value != nullptr && value[0] != '\0';
}

}  // namespace

std::optional<std::string> missing_desktop(const char* display, const char* wayland_display,
                                           const char* video_driver) {
  // One value is enough, and an empty one counts as unset: DISPLAY="" with
  // WAYLAND_DISPLAY="wayland-0" still gives no message.
  if (is_set(video_driver) || is_set(display) || is_set(wayland_display)) return std::nullopt;
  return "no desktop to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::optional<std::string> missing_desktop() {
  return missing_desktop(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                         std::getenv("SDL_VIDEODRIVER"));
}

void join_the_terminal() {}

bool started_from_the_desktop() {
  return false;
}

void show_on_terminal(std::string_view text) {
  // Redirected output gets nothing, so a pipe or a log file stays free of screen text.
  if (isatty(STDOUT_FILENO) == 1) std::cout << text << std::flush;
}

}  // namespace vizer
