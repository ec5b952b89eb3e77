#pragma once
// The printed clue number of each position in the Across and Down lists
// (1..29; element 0 is unused). Position i holds the i-th smallest number
// among the squares that begin a word in that direction.

#include <array>
#include <cstdint>

#include "puzzle/clue_texts.h"

namespace vizer {

using ClueNumbers = std::array<std::int16_t, clues_per_direction + 1>;

extern const ClueNumbers across_clue_numbers;
extern const ClueNumbers down_clue_numbers;

}  // namespace vizer
