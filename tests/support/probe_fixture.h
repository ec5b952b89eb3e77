#pragma once
// The screen as start-up has it when it probes the progress file: the board
// area with its grid and message panel, the cursor's square 1 and the failure
// trap. Enough for load_progress to draw letters and ask its prompt.

#include "board/grid.h"
#include "driver/start_up.h"
#include "screens/board_frame.h"
#include "screens/message_panel.h"

namespace vizer::testing {

inline void prepare_progress_probe(Game& game) {
  Screen& screen = game.screen;
  screen.set_mode(Mode::graphics);
  screen.set_text_colour(14);
  open_board_area(game);
  draw_grid(game);
  draw_message_panel(game);
  game.state.anchor_x = 69;
  game.state.anchor_y = 35;
  game.state.current_square = 1;
  screen.set_failure_trap([&game](int number) { on_file_error(game, number); });
}

}  // namespace vizer::testing
