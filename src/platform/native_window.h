#pragma once
// SDL's window as the system's own interfaces name it, for the services that
// reach past SDL (the lock keys, the window's real size).

#include <cstdint>

namespace vizer {

// On X11 the Display* and the Window; on Windows no display and the HWND;
// neither where SDL's window is on another kind of display (Wayland).
struct NativeWindow {
  void* display = nullptr;
  std::uintptr_t window = 0;
};

struct WindowSize {
  int w = 0;
  int h = 0;
};

}  // namespace vizer
