#pragma once
// An X error handler that stands in for Xlib's default one, which would end
// the program: it counts the errors that a filter passes on to it.

#include <X11/Xlib.h>

namespace vizer::testing {

inline int& errors_passed_on() {
  static int count = 0;
  return count;
}

inline int count_error(Display*, XErrorEvent*) {
  ++errors_passed_on();
  return 0;
}

// Counts from none, with the counting handler as the one in place.
inline void count_errors_from_now() {
  errors_passed_on() = 0;
  XSetErrorHandler(count_error);
}

}  // namespace vizer::testing
