/*
 * Reads and switches the keyboard's Num Lock through keys_, falling back to SDL's modifier state
 * for reading alone.
 */
#include "window/real_num_lock.h"

#include "platform/system.h"
#include "window/sdl_native_window.h"

namespace vizer {

// keys_ is declared before at_start_, so read() can use it here.
RealNumLock::RealNumLock(SDL_Window* window)
    : keys_(lock_keys_of(native_window_of(window))), at_start_(read()) {}

bool RealNumLock::read() const {
  if (keys_) {
    if (auto on = keys_->num_lock()) return *on;
  }
  return (SDL_GetModState() & KMOD_NUM) != 0;
}

void RealNumLock::set(bool on) {
  if (keys_) keys_->set_num_lock(on);
}

void RealNumLock::restore_at_fault() {
  if (keys_) keys_->restore_at_fault(at_start_);
}

}  // namespace vizer
