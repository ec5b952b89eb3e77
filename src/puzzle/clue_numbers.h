#pragma once
// The printed clue number of each position in the Across and Down lists
// (1..29; element 0 is unused). Position i holds the i-th smallest number
// among the squares that begin a word in that direction.

#include <array>
#include <cstddef>
#include <cstdint>

#include "puzzle/clue_texts.h"
#include "puzzle/grid_map.h"

namespace vizer {

using ClueNumbers = std::array<std::int16_t, clues_per_direction + 1>;

// Numbers the squares in square-index order, each square that begins an
// Across or a Down word (or both) taking the next number, and lists the
// numbers of the words that `begins_word` picks out. A grid with more such
// words than the list holds fails to compile.
constexpr ClueNumbers clue_numbers_of(bool (*begins_word)(int row, int column)) {
  ClueNumbers numbers{};
  std::size_t position = 0;
  std::int16_t number = 0;
  for (std::size_t square = 1; square < square_cells.size(); ++square) {
    const auto [row, column] = square_cells[square];
    if (!is_numbered(row, column)) continue;
    ++number;
    if (begins_word(row, column)) numbers.at(++position) = number;
  }
  return numbers;
}

inline constexpr ClueNumbers across_clue_numbers = clue_numbers_of(begins_across_word);
inline constexpr ClueNumbers down_clue_numbers = clue_numbers_of(begins_down_word);

// A few positions as the puzzle lists them; the last ones also show that
// each list is filled to its end.
static_assert(across_clue_numbers[1] == 1 && across_clue_numbers[2] == 5 &&
              across_clue_numbers[8] == 16 && across_clue_numbers[23] == 42 &&
              across_clue_numbers[29] == 50);
static_assert(down_clue_numbers[1] == 1 && down_clue_numbers[10] == 11 &&
              down_clue_numbers[13] == 17 && down_clue_numbers[24] == 38 &&
              down_clue_numbers[29] == 46);

}  // namespace vizer
