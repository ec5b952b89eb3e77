#pragma once
// The grid: 13 x 13 cells, 44 of them black. White cells are the squares,
// numbered 1..125 in reading order (rows top to bottom, columns left to
// right). Rows and columns count from 1 at the top left. The black cells are
// those of the solution rows, and the counts that the rest of the program
// sizes its tables by are worked out from them, so a new grid changes them
// without another edit.

#include <array>
#include <cstddef>
#include <string_view>

#include "puzzle/solution_rows.h"

namespace vizer {

inline constexpr int grid_size = 13;

// Each solution row holds a row of cells: a blank, the cells with a
// separator between each two, a blank.
constexpr bool solution_rows_fit_the_grid() {
  if (solution_rows.size() != grid_size) return false;
  for (const std::string_view row : solution_rows) {
    if (row.size() != 2 * grid_size + 1 || row.front() != ' ' || row.back() != ' ') return false;
  }
  return true;
}
static_assert(solution_rows_fit_the_grid());

// Black columns of each row, as a bit per column (bit c for column c): the
// "0" cells of the solution rows. Element 0 is unused. (Its size is written
// out: cppcheck cannot size an array by grid_size + 1.)
inline constexpr auto black_columns = [] {
  std::array<unsigned, 14> rows{};
  for (int r = 1; r <= grid_size; ++r) {
    for (int c = 1; c <= grid_size; ++c) {
      if (solution_cell(r, c) == '0') rows[static_cast<std::size_t>(r)] |= 1u << c;
    }
  }
  return rows;
}();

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

// The square index of every cell, counted once in reading order: 0 for a
// black cell. The words' letters are looked up through it at every key.
inline constexpr auto square_indices = [] {
  std::array<std::array<int, grid_size>, grid_size> indices{};
  int index = 0;
  for (int r = 1; r <= grid_size; ++r) {
    for (int c = 1; c <= grid_size; ++c) {
      indices[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
          is_black(r, c) ? 0 : ++index;
    }
  }
  return indices;
}();

// The square index of a white cell; 0 for a black cell or one outside the
// grid.
constexpr int square_index_at(int row, int column) {
  if (is_black(row, column)) return 0;
  return square_indices[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

constexpr int count_cells(bool (*counted)(int row, int column)) {
  int count = 0;
  for (int r = 1; r <= grid_size; ++r) {
    for (int c = 1; c <= grid_size; ++c) {
      if (counted(r, c)) ++count;
    }
  }
  return count;
}

inline constexpr int black_cell_count = count_cells(is_black);
inline constexpr int square_count = grid_size * grid_size - black_cell_count;

// The squares that carry a number: those that begin an Across or a Down
// word, or both.
constexpr bool is_numbered(int row, int column) {
  return begins_across_word(row, column) || begins_down_word(row, column);
}

inline constexpr int square_number_count = count_cells(is_numbered);

static_assert(black_cell_count == 44 && square_count == 125 && square_number_count == 50);

// Whether a square index is one of the grid's. Only a damaged progress file
// can put the cursor elsewhere, and such a square must index no table.
constexpr bool is_square(int square) {
  return square >= 1 && square <= square_count;
}

// A table with an entry for each square index 1..square_count (element 0 is
// unused).
template <class Entry>
using BySquare = std::array<Entry, square_count + 1>;

// Row and column of each square index.
inline constexpr BySquare<GridCell> square_cells = [] {
  BySquare<GridCell> cells{};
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
