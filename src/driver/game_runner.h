#pragma once
// One game, wired and run to its end, the same way for every host: the
// window, the replay tool, the browser page and the tests.

#include <cstdint>

#include "game/game.h"

namespace vizer {

class GameRunner {
 public:
  // lock_flags: the shift-state byte as the host found the keyboard.
  GameRunner(Host& host, FileSystem& files, std::uint8_t lock_flags = 0)
      : game_(host, files, lock_flags) {}

  // Plays the whole game from the title screen and says how it ended. Never
  // throws: anything unforeseen (out of memory, a host's own error) ends it
  // as a failure with its message.
  ProgramEnd run();

  Game& game() { return game_; }
  const Game& game() const { return game_; }

 private:
  Game game_;
};

}  // namespace vizer
