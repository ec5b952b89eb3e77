#include "board/cursor.h"

#include "board/grid.h"
#include "board/move_tables.h"
#include "display/colours.h"
#include "puzzle/grid_map.h"
#include "speech/speech.h"

namespace vizer {
namespace {

constexpr int cursor_colour = colour::red;
constexpr int background = colour::board_background;
constexpr int bar_length = 12;  // units right of the anchor; 13 pixels with both ends

// Two bars under the letter: at the anchor's row and the row below. Each bar
// starts with a background plot of its left end, which the line then covers.
void draw_bars(Game& game, int colour) {
  Screen& screen = game.screen;
  const double x = game.state.anchor_x;
  for (int offset = 0; offset <= 1; ++offset) {
    const double y = game.state.anchor_y + offset;
    screen.plot({x, y}, background);
    screen.draw_line_from_pen({x + bar_length, y}, colour);
  }
}

void move_by(Game& game, const MoveTable& table) {
  std::int16_t& square = game.state.current_square;
  const int from = square;
  // A square from outside the grid stays put.
  if (is_square(square)) square = table[static_cast<std::size_t>(square)];
  locate_square(game);
  draw_cursor(game);
  say_cursor_moved(game, from);
}

}  // namespace

void draw_cursor(Game& game) {
  draw_bars(game, cursor_colour);
}
void erase_cursor(Game& game) {
  draw_bars(game, background);
}

void move_up(Game& game) {
  move_by(game, move_up_table);
}
void move_down(Game& game) {
  move_by(game, move_down_table);
}
void move_right(Game& game) {
  move_by(game, move_right_table);
}
void move_left(Game& game) {
  move_by(game, move_left_table);
}
void move_to_square(Game& game, int square) {
  if (!is_square(square)) return;
  const int from = game.state.current_square;
  game.state.current_square = static_cast<std::int16_t>(square);
  locate_square(game);
  draw_cursor(game);
  say_cursor_moved(game, from);
}

}  // namespace vizer
