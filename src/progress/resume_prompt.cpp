#include "progress/resume_prompt.h"

#include <array>
#include <string_view>

#include "board/cursor.h"
#include "board/grid.h"
#include "screens/message_panel.h"

namespace vizer {

namespace {

constexpr int prompt_column = 54;
constexpr int first_prompt_row = 11;
constexpr int prompt_colour = 14;
constexpr int background_colour = 7;
constexpr int grid_line_colour = 0;

constexpr std::array<std::string_view, 8> prompt_lines = {
    "           ", "  Want To  ", "  Continue ", "     OR    ",
    "    Renew  ", "           ", "    C/R    ", "           ",
};

void print_prompt(Screen& screen) {
  for (std::size_t i = 0; i < prompt_lines.size(); ++i) {
    if (i == 1) screen.set_text_colour(prompt_colour);
    screen.locate(first_prompt_row + static_cast<int>(i), prompt_column);
    screen.print_text(prompt_lines[i], true);
  }
}

// C or R, in either case; every other key is ignored.
char wait_for_continue_or_renew(Screen& screen) {
  for (;;) {
    const char key = screen.wait_key()[0];
    if (key == 'C' || key == 'c') return 'C';
    if (key == 'R' || key == 'r') return 'R';
  }
}

// Every square back to the background; the grid lines and square numbers,
// drawn in the border colour, stay.
void clear_grid(Game& game) {
  PlayState& state = game.state;
  for (int i = 1; i <= square_count; ++i) {
    state.entries[static_cast<std::size_t>(i)].clear();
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
  print_prompt(game.screen);

  if (wait_for_continue_or_renew(game.screen) == 'R') {
    clear_grid(game);
    state.current_square = state.saved_square;
    locate_square(game);
    erase_cursor(game);
    state.resumed = 0;
  } else {
    state.current_square = state.saved_square;
    locate_square(game);
    draw_cursor(game);
    state.resumed = 1;
  }
}

}  // namespace vizer
