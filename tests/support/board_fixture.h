#pragma once
// The board screen as start-up leaves it just before the key loop: frame,
// grid, numbers, caption, message panel, help panel, clue boxes, the progress
// probe (the test's directory holds no progress file unless the test put one
// there) and the cursor on square 1.

#include "driver/start_up.h"
#include "support/test_game.h"

namespace vizer::testing {

// The board screen as the title screen's key leaves it.
inline void enter_board_screen(Game& game) {
  game.screen.set_mode(Mode::graphics);
  vizer::build_board_screen(game);
}

// A test game on the board screen, ready for keys.
struct BoardGame : TestGame {
  BoardGame() { enter_board_screen(game); }
};

}  // namespace vizer::testing
