#pragma once
// Another program may destroy the game's window (xdotool windowclose, a
// window manager's kill): SDL goes on asking for it, and each request fails
// with an X error naming the window, which Xlib's default handler would end
// the program for with status 1. The window is closed, that is all; and
// since SDL would wait for ever on the server to unmap a window that is gone
// when it destroys it, the program asks before it lets SDL do that.

#include <cstdint>
#include <functional>

namespace vizer {

// Installs the filter of X errors that the watch below uses; every error it
// does not take goes to the handler in place before. Called before SDL's
// video starts, so that SDL restores this filter, not Xlib's default
// handler, before it closes the display: a destroyed window's last errors
// come just then. Does nothing in a build without X11.
void filter_destroyed_window_errors();

// From now on, the first X error naming `window` as a window or a drawable
// calls `destroyed`, and every such error is ignored, as is every error
// about a window or a drawable after it.
void watch_for_destruction(std::uintptr_t window, std::function<void()> destroyed);

// Whether `window`, the one watched, is gone: known so already, or failing
// a request now. False for any other window.
bool watched_window_gone(void* display, std::uintptr_t window);

}  // namespace vizer
