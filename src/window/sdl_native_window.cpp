#include "window/sdl_native_window.h"

#include <SDL_syswm.h>

namespace vizer {

// SDL's header has the fields of the systems its build has drivers for.
NativeWindow native_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return {};
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    return {info.info.x11.display, static_cast<std::uintptr_t>(info.info.x11.window)};
  }
#endif
#if defined(SDL_VIDEO_DRIVER_WINDOWS)
  if (info.subsystem == SDL_SYSWM_WINDOWS) {
    return {nullptr, reinterpret_cast<std::uintptr_t>(info.info.win.window)};
  }
#endif
  return {};
}

}  // namespace vizer
