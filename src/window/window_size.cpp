#include "platform/window_size.h"

#include <SDL_syswm.h>

#include <algorithm>

#ifdef VIZER_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace vizer {

SDL_Point visible_window_size(SDL_Window* window, const SDL_Surface& surface) {
  SDL_Point size{surface.w, surface.h};
#ifdef VIZER_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
      size = {std::min(size.x, attributes.width), std::min(size.y, attributes.height)};
    }
  }
#else
  (void)window;
#endif
  return size;
}

}  // namespace vizer
