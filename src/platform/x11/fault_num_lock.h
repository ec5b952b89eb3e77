#pragma once
// When the program dies of a fault (SIGSEGV, SIGABRT, ... see
// platform/linux/ending_signals.h), the keyboard's real Num Lock is put back
// the way the program found it before the fault takes its course: the
// handler that was in place before (the system's default, which may write a
// core file, or a sanitizer's report) then runs as if nothing had come
// between.
//
// Nothing in a broken program can be trusted, Xlib least of all, so the
// request that switches the lock is prepared at the start, for a connection
// to the X server of our own, and the handler only writes its bytes to that
// connection's socket. Where the lock cannot be switched (no keyboard
// extension) nothing is installed; without X11 at build time there is no
// lock to switch (xkb_lock_keys.cpp).

#include "platform/native_window.h"

namespace vizer {

class FaultNumLock {
 public:
  // window: SDL's, on an X display; its display only names the server.
  FaultNumLock(const NativeWindow& window, bool num_lock_at_start);
  ~FaultNumLock();
  FaultNumLock(const FaultNumLock&) = delete;
  FaultNumLock& operator=(const FaultNumLock&) = delete;

 private:
  void* display_ = nullptr;  // our own X11 Display, while armed
};

}  // namespace vizer
