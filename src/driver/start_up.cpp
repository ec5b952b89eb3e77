/*
 * Takes the game from the title screen through play to the quit sequence, one step after another.
 * The steps share one Game: the board is drawn first, then the square, direction and clue indexes
 * are set, and saved progress is loaded once the screen stands.
 */
#include "driver/start_up.h"

#include "board/cursor.h"
#include "board/grid.h"
#include "board/numbers.h"
#include "clues/clue_boxes.h"
#include "display/colours.h"
#include "driver/key_loop.h"
#include "driver/quit_sequence.h"
#include "progress/progress_file.h"
#include "screens/board_frame.h"
#include "screens/message_panel.h"
#include "screens/title_screen.h"
#include "speech/speech.h"

namespace vizer {

void start_up(Game& game) {
  game.screen.set_mode(Mode::graphics);
  show_title_screen(game);
  game.screen.clear_viewport();
  adjust_lock_keys(game);
  build_board_screen(game);
  key_loop(game);
  quit_sequence(game);
  // quit_sequence ends the program; reaching here means a step is missing.
  game.screen.end_program();
}

void build_board_screen(Game& game) {
  Screen& screen = game.screen;
  PlayState& state = game.state;

  screen.reset_viewport();
  screen.clear_screen();

  // The glyph and clue tables are constants; only the entries and the
  // colour need setting here.
  for (auto& entry : state.entries) entry.clear();
  screen.set_text_colour(colour::play_text);

  draw_header_band(game);
  open_board_area(game);
  draw_grid(game);
  draw_numbers(game);
  draw_caption(game);
  draw_message_panel(game);

  state.anchor_x = 69;
  state.anchor_y = 35;
  state.current_square = 1;
  state.across_active = true;
  state.down_active = false;
  draw_help_panel(game);

  state.across_index = 1;
  state.down_index = 1;
  down_number_of(game);
  show_clues_down_active(game);
  across_number_of(game);
  show_clues_across_active(game);

  // The trap must be in place before load_progress: with it a failing file operation leaves its
  // number in last_error, without it the failure would end the program.
  screen.set_failure_trap([&game](int number) { on_file_error(game, number); });
  load_progress(game);
  // A resumed game skips this block, which would put it back on square 1.
  if (!state.resumed) {
    state.current_square = 1;
    locate_square(game);
    draw_cursor(game);
  }
  say_play_begins(game);
}

void adjust_lock_keys(Game& game) {
  const std::uint8_t flags = game.screen.lock_flags();
  // The XOR runs only when the bit is set, so it clears that bit and keeps the rest: 0x60 becomes
  // 0x40, with Caps Lock untouched.
  if ((flags & lock_bit::num_lock) != 0) {
    game.state.num_lock_changed = true;
    game.screen.write_lock_flags(static_cast<std::uint8_t>(flags ^ lock_bit::num_lock));
  }
}

void on_file_error(Game& game, int number) {
  game.state.last_error = static_cast<std::int16_t>(number);
}

}  // namespace vizer
