#pragma once
// The grid's numbering: the number each square carries, and the printed clue
// number of each position in the Across and Down lists (1..29; element 0 is
// unused). Position i holds the i-th smallest number among the squares that
// begin a word in that direction.

#include <array>
#include <cstddef>
#include <cstdint>

#include "puzzle/clue_texts.h"
#include "puzzle/grid_map.h"

namespace vizer {

using ClueNumbers = std::array<std::int16_t, clues_per_direction + 1>;

// The number each square carries, by square index (0 for none): the
// numbered squares in square-index order, from 1.
constexpr BySquare<std::int16_t> numbers_of_squares() {
  BySquare<std::int16_t> numbers{};
  std::int16_t number = 0;
  for (std::size_t square = 1; square < square_cells.size(); ++square) {
    const auto [row, column] = square_cells[square];
    if (is_numbered(row, column)) numbers[square] = ++number;
  }
  return numbers;
}

inline constexpr BySquare<std::int16_t> number_in_square = numbers_of_squares();

// Lists the numbers of the words that `begins_word` picks out, smallest
// first. A grid with more such words than the list holds fails to compile.
constexpr ClueNumbers clue_numbers_of(bool (*begins_word)(int row, int column)) {
  ClueNumbers numbers{};
  std::size_t position = 0;
  for (std::size_t square = 1; square < square_cells.size(); ++square) {
    const auto [row, column] = square_cells[square];
    if (begins_word(row, column)) numbers.at(++position) = number_in_square[square];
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
static_assert(number_in_square[1] == 1 && number_in_square[2] == 2 && number_in_square[10] == 0 &&
              number_in_square[19] == 12 && number_in_square[122] == 50);

}  // namespace vizer
