/*
 * Draws the empty grid with its black cells, and turns the current square's index into a drawing
 * anchor. The grid goes straight to the screen, while the anchor is left in the play state for the
 * letter code to draw from.
 */
#include "board/grid.h"

#include "board/anchor_tables.h"
#include "board/cell_edges.h"
#include "puzzle/grid_map.h"

namespace vizer {

void draw_grid(Game& game) {
  Screen& screen = game.screen;
  constexpr int ink = 0;
  screen.draw_box({outer_frame_left, outer_frame_top}, {outer_frame_right, outer_frame_bottom},
                  ink);
  screen.draw_box({inner_frame_left, inner_frame_top}, {inner_frame_right, inner_frame_bottom},
                  ink);
  for (int column = 1; column < grid_size; ++column) {
    const double x = line_after_column(column);
    screen.draw_line({x, inner_frame_top}, {x, inner_frame_bottom}, ink);
  }
  for (int row = 1; row <= grid_size; ++row) {
    const double y = line_below_row(row);
    screen.draw_line({inner_frame_left, y}, {inner_frame_right, y}, ink);
  }
  // Each black cell is filled from 3 units inside its top-left corner lines.
  for (int row = 1; row <= grid_size; ++row) {
    for (int column = 1; column <= grid_size; ++column) {
      if (!is_black(row, column)) continue;
      // Ink is also the fill's border, so the lines must be drawn first; row 1, column 1 starts at
      // (14, 18).
      screen.flood_fill({double(24 * column - 10), double(24 * row - 6)}, ink, ink);
    }
  }
}

// An index that is no square leaves the old anchor in place and keeps the table lookups in range.
void locate_square(Game& game) {
  PlayState& state = game.state;
  if (!is_square(state.current_square)) return;
  const GridCell cell = square_cells[static_cast<std::size_t>(state.current_square)];
  state.anchor_x = anchor_x_by_column[static_cast<std::size_t>(cell.column)];
  state.anchor_y = anchor_y_by_row[static_cast<std::size_t>(cell.row)];
}

}  // namespace vizer
