#pragma once
// The keyboard's real Num Lock, reached through X11's keyboard extension
// when the window is on an X display. Elsewhere (Wayland, no X11 at build
// time) it can only be read, and the game's Num Lock bit alone carries the
// keypad's behaviour.

#include <SDL.h>

namespace vizer {

class RealNumLock {
 public:
  explicit RealNumLock(SDL_Window* window);
  RealNumLock(const RealNumLock&) = delete;
  RealNumLock& operator=(const RealNumLock&) = delete;

  // The state found when the program started.
  bool at_start() const { return at_start_; }
  // Switches the real lock, where that is possible.
  void set(bool on);
  // Puts the real lock back the way the program found it.
  void restore() { set(at_start_); }

 private:
  bool read() const;

  void* display_ = nullptr;  // the X11 Display, when there is one
  unsigned int mask_ = 0;    // Num Lock's modifier bit on that display
  bool at_start_ = false;
};

}  // namespace vizer
