#pragma once
// The keyboard's real Num Lock, through the system's lock keys
// (platform/lock_keys.h) where it gives them. Where it does not (Wayland) the
// lock can only be read, from SDL's keyboard state, and the game's Num Lock
// bit alone carries the keypad's behaviour.

#include <SDL.h>

#include <memory>

#include "platform/lock_keys.h"

namespace vizer {

class RealNumLock {
 public:
  explicit RealNumLock(SDL_Window* window);

  // The state found when the program started.
  bool at_start() const { return at_start_; }
  // Switches the real lock, where that is possible.
  void set(bool on);
  // Puts the real lock back the way the program found it.
  void restore() { set(at_start_); }
  // Puts it back so also when the program dies of a fault, from now on.
  void restore_at_fault();

 private:
  bool read() const;

  std::unique_ptr<LockKeys> keys_;  // null where the system gives none
  bool at_start_ = false;
};

}  // namespace vizer
