#pragma once
// The game object: the play state and the screen service, passed to every
// routine of the game. A test builds a fresh one with its own keyboard and
// file system.

#include "display/screen.h"
#include "driver/play_state.h"

namespace vizer {

struct Game {
  Game(KeyboardDevice& keyboard, FileSystem& files) : screen(keyboard, files) {}

  Screen screen;
  PlayState state;
};

}  // namespace vizer
