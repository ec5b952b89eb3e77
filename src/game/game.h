#pragma once
// The game object: the play state and the screen service, passed to every
// routine of the game. A test builds a fresh one with its own keyboard and
// file system.

#include <string>
#include <vector>

#include "display/screen.h"
#include "game/play_state.h"

namespace vizer {

struct Game {
  Game(KeyboardDevice& keyboard, FileSystem& files) : screen(keyboard, files) {}

  Screen screen;
  PlayState state;
  // One-line notes that the player should see although the game itself shows
  // nothing, such as a progress file that cannot be read; the front-end and
  // the replay tool print them on standard error.
  std::vector<std::string> warnings;
};

}  // namespace vizer
