#include "board/grid.h"

#include "board/anchor_tables.h"
#include "puzzle/grid_map.h"

namespace vizer {

void draw_grid(Game& game) {
  Screen& screen = game.screen;
  constexpr int ink = 0;
  screen.draw_box({11, 15}, {324, 328}, ink);
  screen.draw_box({12, 16}, {323, 327}, ink);
  for (int x = 35; x <= 299; x += 24) screen.draw_line({double(x), 16}, {double(x), 327}, ink);
  for (int y = 39; y <= 327; y += 24) screen.draw_line({12, double(y)}, {323, double(y)}, ink);
  // Each black cell is filled from 3 units inside its top-left corner lines.
  for (int row = 1; row <= grid_size; ++row) {
    for (int column = 1; column <= grid_size; ++column) {
      if (!is_black(row, column)) continue;
      screen.flood_fill({double(24 * column - 10), double(24 * row - 6)}, ink, ink);
    }
  }
}

void locate_square(Game& game) {
  PlayState& state = game.state;
  if (state.current_square < 1 || state.current_square > square_count) return;
  const GridCell cell = square_cells[static_cast<std::size_t>(state.current_square)];
  state.anchor_x = anchor_x_by_column[static_cast<std::size_t>(cell.column)];
  state.anchor_y = anchor_y_by_row[static_cast<std::size_t>(cell.row)];
}

}  // namespace vizer
