/*
 * Turns the X errors that follow a window's destruction from outside into a single callback. One
 * Watched record, shared by the whole process, holds the window, its callback and the previous
 * error handler. Errors reach that record only once filter_destroyed_window_errors has installed
 * the handler.
 */
#include "x11/destroyed_window.h"

#include <utility>

#include "desktop/system.h"

#ifdef VIZER_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace vizer {

#ifdef VIZER_HAVE_X11
namespace {

struct Watched {
  XID window = 0;
  std::function<void()> destroyed;
  bool gone = false;
  XErrorHandler before = nullptr;
};

Watched& watched() {
  static Watched one;
  return one;
}

int ignore_destroyed_window(Display* display, XErrorEvent* error) {
  Watched& w = watched();
  const bool names_the_window = error->resourceid == w.window && (error->error_code == BadWindow ||
                                                                  error->error_code == BadDrawable);
  // Errors about anything else go on to the handler that stood before.
  if (!names_the_window) return w.before != nullptr ? w.before(display, error) : 0;
  if (!w.gone) {
    // Set before the call, so that further errors for the same window don't repeat it.
    w.gone = true;
    if (w.destroyed) w.destroyed();
  }
  return 0;
}

}  // namespace

void filter_destroyed_window_errors() {
  Watched& w = watched();
  // Installed once: a second time, `before` would become this very handler, which would then call
  // itself without end.
  if (w.before == nullptr) w.before = XSetErrorHandler(ignore_destroyed_window);
}

void watch_for_destruction(std::uintptr_t window, std::function<void()> destroyed) {
  Watched& w = watched();
  w.window = static_cast<XID>(window);
  w.destroyed = std::move(destroyed);
  w.gone = false;
}
#else
void filter_destroyed_window_errors() {}
void watch_for_destruction(std::uintptr_t, std::function<void()>) {}
#endif

void on_window_destroyed(const NativeWindow& window, std::function<void()> destroyed) {
  if (window.display != nullptr && window.window != 0) {
    watch_for_destruction(window.window, std::move(destroyed));
  }
}

}  // namespace vizer
