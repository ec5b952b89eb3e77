/*
 * Checks on a real X server that a failed XSendEvent to a destroyed window is swallowed, while
 * another failing request on that window still reaches the error handler set before.
 */
#include "platform/x11/stale_wakeup_errors.h"

#include <gtest/gtest.h>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>

#include "support/passed_on_errors.h"

namespace vizer {
namespace {

using testing::count_errors_from_now;
using testing::errors_passed_on;

TEST(StaleWakeupErrors, OnlyAnEventToAGoneWindowIsIgnored) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) GTEST_SKIP() << "no X display";
  count_errors_from_now();
  ignore_stale_wakeup_errors();
  const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, gone);

  XEvent wakeup{};
  wakeup.xclient.type = ClientMessage;
  wakeup.xclient.window = gone;
  wakeup.xclient.format = 32;
  XSendEvent(display, gone, False, NoEventMask, &wakeup);
  // Xlib reports errors asynchronously; without this round trip the count could be read too early.
  XSync(display, False);
  EXPECT_EQ(errors_passed_on(), 0);

  // Same dead window, different request: the count going from 0 to 1 shows the filter looks beyond
  // the window.
  XMapWindow(display, gone);
  XSync(display, False);
  EXPECT_EQ(errors_passed_on(), 1);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace vizer
#endif
