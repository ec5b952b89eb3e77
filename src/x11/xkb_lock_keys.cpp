/*
 * Looks up Num Lock's modifier bit on the X display once, at construction, then reads and switches
 * the lock through it. When a step of that fails, display_ stays null: reading falls back on SDL's
 * modifier state and switching does nothing.
 */
#include "platform/real_num_lock.h"

#include <SDL_syswm.h>

#ifdef VIZER_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace vizer {

RealNumLock::RealNumLock(SDL_Window* window) {
#ifdef VIZER_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    Display* display = info.info.x11.display;
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
      mask_ = XkbKeysymToModifiers(display, XK_Num_Lock);
      if (mask_ != 0) display_ = display;
    }
  }
#else
  (void)window;
#endif
  // Comes last because read() depends on display_ and mask_.
  at_start_ = read();
}

bool RealNumLock::read() const {
#ifdef VIZER_HAVE_X11
  if (display_ != nullptr) {
    XkbStateRec state;
    if (XkbGetState(static_cast<Display*>(display_), XkbUseCoreKbd, &state) == Success) {
      return (state.locked_mods & mask_) != 0;
    }
  }
#endif
  return (SDL_GetModState() & KMOD_NUM) != 0;
}

void RealNumLock::set(bool on) {
#ifdef VIZER_HAVE_X11
  if (display_ != nullptr) {
    auto* display = static_cast<Display*>(display_);
    XkbLockModifiers(display, XkbUseCoreKbd, mask_, on ? mask_ : 0);
    // Xlib buffers requests; without the flush the change could wait for later traffic.
    XFlush(display);
  }
#else
  (void)on;
#endif
}

}  // namespace vizer
