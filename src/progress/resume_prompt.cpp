/*
 * Asks on the message panel whether to keep the letters loaded from the progress file, and acts on
 * the answer. Renewing empties every entry and repaints its square, while continuing leaves the
 * entries as they are. Both ways end on saved_square, which must be set before the call, and
 * record the outcome in resumed.
 */
#include "progress/resume_prompt.h"

#include <array>
#include <string_view>

#include "board/cursor.h"
#include "board/grid.h"
#include "display/colours.h"
#include "screens/message_panel.h"
#include "screens/panel_prompt.h"

namespace vizer {

namespace {

constexpr int background_colour = colour::board_background;
constexpr int grid_line_colour = colour::board_ink;

constexpr std::array<std::string_view, 8> prompt_lines = {
    "           ", "  Want To  ", "  Continue ", "     OR    ",
    "    Renew  ", "           ", "    C/R    ", "           ",
};

// Every square back to the background; the grid lines and square numbers,
// drawn in the border colour, stay.
void clear_grid(Game& game) {
  PlayState& state = game.state;
  for (int i = 1; i <= square_count; ++i) {
    state.entries[static_cast<std::size_t>(i)].clear();
    // The loop borrows current_square to locate each square and leaves it at the last one, 125, so
    // the caller has to set it again afterwards.
    state.current_square = static_cast<std::int16_t>(i);
    locate_square(game);
    const Point start{static_cast<double>(state.anchor_x), static_cast<double>(state.anchor_y - 2)};
    game.screen.plot(start, background_colour);
    game.screen.flood_fill(start, background_colour, grid_line_colour);
  }
}

}  // namespace

void resume_prompt(Game& game) {
  PlayState& state = game.state;
  clear_message_panel(game);
  print_panel_prompt(game.screen, prompt_lines);

  if (wait_for_answer(game.screen, 'C', 'R') == 'R') {
    clear_grid(game);
    state.current_square = state.saved_square;
    locate_square(game);
    erase_cursor(game);
    state.resumed = false;
  } else {
    state.current_square = state.saved_square;
    locate_square(game);
    draw_cursor(game);
    state.resumed = true;
  }
}

}  // namespace vizer
