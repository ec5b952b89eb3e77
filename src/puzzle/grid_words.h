#pragma once
// The grid's words: each run of two or more white cells along a row (an
// Across word) or down a column (a Down word), worked out from the grid map,
// with the number it carries and the place of its clue in its list.

#include <cstddef>

#include "puzzle/clue_numbers.h"
#include "puzzle/grid_map.h"

namespace vizer {

struct GridWord {
  GridCell start{};  // its first cell
  int length = 0;    // 0 where the cell is in no word that way
  bool down = false;

  constexpr bool exists() const { return length > 0; }
  // The square index of its cell `i`, from 0.
  constexpr int square(int i) const {
    return down ? square_index_at(start.row + i, start.column)
                : square_index_at(start.row, start.column + i);
  }
  constexpr int number() const { return number_in_square[static_cast<std::size_t>(square(0))]; }
  // Its clue's place in the Across or Down list, 1..clues_per_direction.
  constexpr int clue_position() const {
    const ClueNumbers& numbers = down ? down_clue_numbers : across_clue_numbers;
    for (std::size_t position = 1; position < numbers.size(); ++position) {
      if (numbers[position] == number()) return static_cast<int>(position);
    }
    return 0;
  }
};

// The word through a white cell, Across or Down.
constexpr GridWord word_through(GridCell cell, bool down) {
  const int row_step = down ? 1 : 0, column_step = down ? 0 : 1;
  GridCell start = cell;
  while (!is_black(start.row - row_step, start.column - column_step)) {
    start = {start.row - row_step, start.column - column_step};
  }
  int length = 0;
  while (!is_black(start.row + length * row_step, start.column + length * column_step)) ++length;
  if (length < 2) return {};
  return {start, length, down};
}

// The word whose clue carries `number` in that direction; none for a
// number that begins no such word.
constexpr GridWord word_numbered(int number, bool down) {
  for (std::size_t square = 1; square < square_cells.size(); ++square) {
    if (number_in_square[square] != number) continue;
    const GridCell cell = square_cells[square];
    const bool begins =
        down ? begins_down_word(cell.row, cell.column) : begins_across_word(cell.row, cell.column);
    return begins ? word_through(cell, down) : GridWord{};
  }
  return {};
}

// A few words of this grid: 1 Across is row 1, columns 3 to 6; 5 Across
// begins after the black cell of column 7; the cell of row 5, column 7
// has black on both sides and so lies in a Down word only.
static_assert(word_through({1, 4}, false).start.column == 3 &&
              word_through({1, 4}, false).length == 4);
static_assert(word_numbered(5, false).start.column == 8 &&
              word_numbered(5, false).clue_position() == 2);
static_assert(!word_through({5, 7}, false).exists() && word_through({5, 7}, true).length == 7);
static_assert(!word_numbered(2, false).exists() && word_numbered(2, true).square(0) == 2);

}  // namespace vizer
