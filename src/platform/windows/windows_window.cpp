// What SDL's window needs of Windows beyond SDL: nothing set up first, its
// real size, and (never) a window destroyed from outside.

#include <windows.h>

#include "platform/system.h"

namespace vizer {

void prepare_window_system() {
  // The program's manifest (data/windows/vizer.manifest) makes it aware of
  // each monitor's scale, so that the window's pixels are the screen's.
}

std::optional<WindowSize> shown_size(const NativeWindow& window) {
  RECT area{};
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the window comes as a number
  if (window.window == 0 || !GetClientRect(reinterpret_cast<HWND>(window.window), &area)) {
    return std::nullopt;
  }
  return WindowSize{area.right - area.left, area.bottom - area.top};
}

// Windows destroys a window only at the call of the thread that made it:
// another program can ask it to close (which SDL tells), never destroy it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the callback is never kept
void on_window_destroyed(const NativeWindow&, std::function<void()>) {}

bool window_destroyed(const NativeWindow&) {
  return false;
}

}  // namespace vizer
