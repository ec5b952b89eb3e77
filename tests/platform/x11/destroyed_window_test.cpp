#include "platform/x11/destroyed_window.h"

#include <gtest/gtest.h>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>

#include "support/passed_on_errors.h"

namespace vizer {
namespace {

using testing::count_errors_from_now;
using testing::errors_passed_on;

Window new_window(Display* display) {
  return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
}

TEST(DestroyedWindow, AWindowDestroyedByAnotherProgramIsGoneAndItsErrorsAreIgnored) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) GTEST_SKIP() << "no X display";
  Display* other_program = XOpenDisplay(nullptr);
  ASSERT_NE(other_program, nullptr);
  count_errors_from_now();
  filter_destroyed_window_errors();
  const Window window = new_window(display);
  const Window unwatched = new_window(display);
  const Window no_window = new_window(display);
  XDestroyWindow(display, no_window);
  XMapWindow(display, window);
  XSync(display, False);
  int destroyed = 0;
  watch_for_destruction(window, [&destroyed] { ++destroyed; });

  // A window that is there is not gone, and one not watched never is.
  EXPECT_FALSE(watched_window_gone(display, window));
  EXPECT_FALSE(watched_window_gone(display, unwatched));
  // Before the window is gone, an error about another window is not its.
  XMapWindow(display, no_window);
  XSync(display, False);
  EXPECT_EQ(errors_passed_on(), 1);

  XDestroyWindow(other_program, window);
  XSync(other_program, False);
  // Asking is enough to find out, with no request of the game's failing first.
  EXPECT_TRUE(watched_window_gone(display, window));
  EXPECT_EQ(destroyed, 1);
  // What SDL does next, with what it failed to learn of the window, names
  // other windows: no error ends the program any more, and it was told once.
  XMapWindow(display, window);
  XMapWindow(display, no_window);
  XSync(display, False);
  EXPECT_EQ(errors_passed_on(), 1);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(watched_window_gone(display, window));
  // Any other error still goes on to the handler before.
  XFreePixmap(display, no_window);
  XSync(display, False);
  EXPECT_EQ(errors_passed_on(), 2);

  watch_for_destruction(0, {});
  XCloseDisplay(other_program);
  XCloseDisplay(display);
}

}  // namespace
}  // namespace vizer
#endif
