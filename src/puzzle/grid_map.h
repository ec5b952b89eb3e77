#pragma once
// The grid: 13 x 13 cells, 44 of them black. White cells are the squares,
// numbered 1..125 in reading order (rows top to bottom, columns left to
// right). Rows and columns count from 1 at the top left.

#include <array>

namespace vizer {

inline constexpr int grid_size = 13;

// Black columns of each row, as a bit per column (bit c for column c);
// element 0 is unused.
inline constexpr std::array<unsigned, 14> black_columns{
    0,
    1u << 1 | 1u << 2 | 1u << 7 | 1u << 12 | 1u << 13,  // row 1
    1u << 1 | 1u << 7 | 1u << 13,
    1u << 7,
    1u << 4 | 1u << 10,
    1u << 4 | 1u << 5 | 1u << 6 | 1u << 8 | 1u << 9 | 1u << 10,
    1u << 5 | 1u << 9,
    1u << 1 | 1u << 2 | 1u << 3 | 1u << 11 | 1u << 12 | 1u << 13,  // row 7
    1u << 5 | 1u << 9,
    1u << 4 | 1u << 5 | 1u << 6 | 1u << 8 | 1u << 9 | 1u << 10,
    1u << 4 | 1u << 10,
    1u << 7,
    1u << 1 | 1u << 7 | 1u << 13,
    1u << 1 | 1u << 2 | 1u << 7 | 1u << 12 | 1u << 13,  // row 13
};

static_assert(black_columns.size() == grid_size + 1);

// Cells outside the grid count as black, which is what word starts and ends
// need.
constexpr bool is_black(int row, int column) {
  if (row < 1 || row > grid_size || column < 1 || column > grid_size) return true;
  return (black_columns[static_cast<std::size_t>(row)] >> column & 1u) != 0;
}

// A white cell begins a word when the cell before it is black (or outside
// the grid) and the cell after it is white.
constexpr bool begins_across_word(int row, int column) {
  return !is_black(row, column) && is_black(row, column - 1) && !is_black(row, column + 1);
}

constexpr bool begins_down_word(int row, int column) {
  return !is_black(row, column) && is_black(row - 1, column) && !is_black(row + 1, column);
}

struct GridCell {
  int row;
  int column;
};

// The square index of a white cell; 0 for a black cell.
constexpr int square_index_at(int row, int column) {
  if (is_black(row, column)) return 0;
  int index = 0;
  for (int r = 1; r <= row; ++r) {
    for (int c = 1; c <= grid_size; ++c) {
      if (r == row && c > column) break;
      if (!is_black(r, c)) ++index;
    }
  }
  return index;
}

// Row and column of each square index (element 0 unused).
inline constexpr std::array<GridCell, 126> square_cells = [] {
  std::array<GridCell, 126> cells{};
  int index = 0;
  for (int r = 1; r <= grid_size; ++r) {
    for (int c = 1; c <= grid_size; ++c) {
      if (!is_black(r, c)) cells[static_cast<std::size_t>(++index)] = {r, c};
    }
  }
  return cells;
}();

static_assert(square_cells[125].row == 13 && square_cells[125].column == 11);
static_assert(square_index_at(5, 1) == 42 && square_index_at(10, 7) == 90);

}  // namespace vizer
