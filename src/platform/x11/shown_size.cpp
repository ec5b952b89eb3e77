// The size an X window really has: SDL can take a full-screen request that
// the display did not honour (an X server without a window manager) for
// done, and size its surface by it (window/window_size.h).

#include "platform/system.h"

#ifdef VIZER_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace vizer {

std::optional<WindowSize> shown_size(const NativeWindow& window) {
#ifdef VIZER_HAVE_X11
  if (window.display != nullptr) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(static_cast<Display*>(window.display), window.window, &attributes) !=
        0) {
      return WindowSize{attributes.width, attributes.height};
    }
  }
#else
  (void)window;
#endif
  return std::nullopt;
}

}  // namespace vizer
