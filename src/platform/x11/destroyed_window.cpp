#include "platform/x11/destroyed_window.h"

#include <atomic>
#include <utility>

#include "platform/system.h"

#ifdef VIZER_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace vizer {

#ifdef VIZER_HAVE_X11
namespace {

struct Watched {
  XID window = 0;
  std::function<void()> destroyed;
  // Xlib calls the handler on the thread whose request failed.
  std::atomic<bool> gone = false;
  XErrorHandler before = nullptr;
};

Watched& watched() {
  static Watched one;
  return one;
}

int ignore_destroyed_window(Display* display, XErrorEvent* error) {
  Watched& w = watched();
  const bool about_a_window = error->error_code == BadWindow || error->error_code == BadDrawable;
  // Once the window is gone, SDL goes on with what it failed to learn of it
  // (a parent never read, in the request after): those name other windows.
  const bool from_the_window = error->resourceid == w.window || w.gone;
  if (!about_a_window || w.window == 0 || !from_the_window) {
    return w.before != nullptr ? w.before(display, error) : 0;
  }
  if (!w.gone.exchange(true) && w.destroyed) w.destroyed();
  return 0;
}

}  // namespace

void filter_destroyed_window_errors() {
  Watched& w = watched();
  if (w.before == nullptr) w.before = XSetErrorHandler(ignore_destroyed_window);
}

void watch_for_destruction(std::uintptr_t window, std::function<void()> destroyed) {
  Watched& w = watched();
  w.window = static_cast<XID>(window);
  w.destroyed = std::move(destroyed);
  w.gone = false;
}

bool watched_window_gone(void* display, std::uintptr_t window) {
  Watched& w = watched();
  if (w.window == 0 || w.window != static_cast<XID>(window)) return false;
  if (w.gone) return true;
  // A window destroyed since its last request fails this one.
  XWindowAttributes attributes;
  return XGetWindowAttributes(static_cast<Display*>(display), w.window, &attributes) == 0 || w.gone;
}
#else
void filter_destroyed_window_errors() {}
void watch_for_destruction(std::uintptr_t, std::function<void()>) {}
bool watched_window_gone(void*, std::uintptr_t) {
  return false;
}
#endif

void on_window_destroyed(const NativeWindow& window, std::function<void()> destroyed) {
  if (window.display != nullptr && window.window != 0) {
    watch_for_destruction(window.window, std::move(destroyed));
  }
}

bool window_destroyed(const NativeWindow& window) {
  return window.display != nullptr && watched_window_gone(window.display, window.window);
}

}  // namespace vizer
