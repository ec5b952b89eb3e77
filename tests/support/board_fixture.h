#pragma once
// The board screen as start-up leaves it just before the key loop, built by
// calling the start-up steps after the title screen directly: frame, grid,
// numbers, caption, message panel, help panel, clue boxes, the progress probe
// (the test's directory holds no progress file unless the test put one there)
// and the cursor on square 1.

#include "board/cursor.h"
#include "board/grid.h"
#include "board/numbers.h"
#include "clues/clue_boxes.h"
#include "driver/start_up.h"
#include "progress/progress_file.h"
#include "screens/board_frame.h"
#include "screens/message_panel.h"
#include "support/test_game.h"

namespace vizer::testing {

inline void build_board_screen(Game& game) {
  Screen& screen = game.screen;
  PlayState& state = game.state;
  screen.set_mode(Mode::graphics);
  screen.reset_viewport();
  screen.clear_screen();
  for (auto& entry : state.entries) entry.clear();
  screen.set_text_colour(14);

  draw_header_band(game);
  open_board_area(game);
  draw_grid(game);
  draw_numbers(game);
  draw_caption(game);
  draw_message_panel(game);

  state.anchor_x = 69;
  state.anchor_y = 35;
  state.current_square = 1;
  state.across_active = 1;
  state.down_active = 0;
  draw_help_panel(game);

  state.across_index = 1;
  state.down_index = 1;
  down_number_of(game);
  show_clues_down_active(game);
  across_number_of(game);
  show_clues_across_active(game);

  screen.set_failure_trap([&game](int number) { on_file_error(game, number); });
  load_progress(game);
  if (state.resumed == 0) {
    state.current_square = 1;
    locate_square(game);
    draw_cursor(game);
  }
}

// A test game on the board screen, ready for keys.
struct BoardGame : TestGame {
  BoardGame() { build_board_screen(game); }
};

}  // namespace vizer::testing
