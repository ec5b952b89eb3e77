#pragma once
// The size the window really has on the display. It can differ from what
// SDL believes: where a full-screen request is not honoured (an X server
// without a window manager), SDL takes the window to be as large as the
// screen and makes its surface so, while the window keeps its old size.

#include <SDL.h>

namespace vizer {

// Width and height of the window as the display shows it, never larger than
// the surface SDL draws in.
SDL_Point visible_window_size(SDL_Window* window, const SDL_Surface& surface);

}  // namespace vizer
