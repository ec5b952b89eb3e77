#pragma once
// The game object: the play state and the screen service, passed to every
// routine of the game. A test builds a fresh one with its own host and file
// system.

#include <cstdint>

#include "display/screen.h"
#include "game/play_state.h"

namespace vizer {

struct Game {
  // lock_flags: the shift-state byte as the host found the keyboard.
  Game(Host& host, FileSystem& files, std::uint8_t lock_flags = 0)
      : screen(host, files, lock_flags) {}

  Screen screen;
  PlayState state;
};

}  // namespace vizer
