#pragma once
// Where each arrow key takes the cursor: for every square index, the next
// white square in that direction, skipping black cells and wrapping around
// within the same row or column.

#include <array>
#include <cstddef>
#include <cstdint>

#include "puzzle/grid_map.h"

namespace vizer {

using MoveTable = BySquare<std::int16_t>;

// Steps from each square by (row_step, column_step) until a white cell. The
// wrap keeps the move inside its row or column: column 1 follows column 13,
// never the next row's first column. Every row and column holds white
// squares, so the search always ends.
constexpr MoveTable move_table(int row_step, int column_step) {
  MoveTable table{};
  for (std::size_t square = 1; square < table.size(); ++square) {
    auto [row, column] = square_cells[square];
    do {
      row = (row - 1 + row_step + grid_size) % grid_size + 1;
      column = (column - 1 + column_step + grid_size) % grid_size + 1;
    } while (is_black(row, column));
    table[square] = static_cast<std::int16_t>(square_index_at(row, column));
  }
  return table;
}

inline constexpr MoveTable move_up_table = move_table(-1, 0);
inline constexpr MoveTable move_down_table = move_table(1, 0);
inline constexpr MoveTable move_right_table = move_table(0, 1);
inline constexpr MoveTable move_left_table = move_table(0, -1);

// Telling moves, pinned as the puzzle gives them: the wraps across the
// black corners of rows 1 and 13, down column 7 past its black rows 11..3,
// and between rows 1 and 13.
constexpr bool moves_from(std::size_t square, int right, int left, int down, int up) {
  return move_right_table[square] == right && move_left_table[square] == left &&
         move_down_table[square] == down && move_up_table[square] == up;
}

static_assert(moves_from(1, 2, 8, 10, 118));
static_assert(moves_from(4, 5, 3, 13, 121));
static_assert(moves_from(8, 1, 7, 17, 125));
static_assert(moves_from(9, 10, 18, 20, 108));
static_assert(moves_from(36, 37, 35, 45, 90));
static_assert(moves_from(42, 43, 48, 49, 31));
static_assert(moves_from(60, 61, 66, 70, 52));
static_assert(moves_from(90, 91, 89, 36, 81));
static_assert(moves_from(118, 119, 125, 1, 109));
static_assert(moves_from(125, 118, 124, 8, 116));

}  // namespace vizer
