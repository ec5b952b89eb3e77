/*
 * Takes the smaller of SDL's surface and the size the system reports, width and height separately;
 * without a report, the surface's size stands.
 */
#include "window/window_size.h"

#include <algorithm>

#include "platform/system.h"
#include "window/sdl_native_window.h"

namespace vizer {

SDL_Point visible_window_size(SDL_Window* window, const SDL_Surface& surface) {
  SDL_Point size{surface.w, surface.h};
  if (const auto shown = shown_size(native_window_of(window))) {
    size = {std::min(size.x, shown->w), std::min(size.y, shown->h)};
  }
  return size;
}

}  // namespace vizer
