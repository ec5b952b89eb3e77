#include "platform/x11/stale_wakeup_errors.h"

#include "platform/system.h"
#include "platform/x11/destroyed_window.h"

#ifdef VIZER_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace vizer {

#ifdef VIZER_HAVE_X11
namespace {

int ignore_stale_wakeup(Display* display, XErrorEvent* error);

// Installs the filter on the first call; the handler it replaced stays the
// one every other error goes to.
XErrorHandler handler_before() {
  static const XErrorHandler before = XSetErrorHandler(ignore_stale_wakeup);
  return before;
}

int ignore_stale_wakeup(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return handler_before()(display, error);
}

}  // namespace

void ignore_stale_wakeup_errors() {
  handler_before();
}
#else
void ignore_stale_wakeup_errors() {}
#endif

void prepare_window_system() {
  ignore_stale_wakeup_errors();
  filter_destroyed_window_errors();
}

}  // namespace vizer
