#pragma once
// The clue texts, by position in their list (1..29; element 0 is unused),
// in the order of their clue numbers.

#include <array>
#include <string>

#include "puzzle/grid_map.h"

namespace vizer {

// A clue for each word of the grid; both lists are as long, so the clue keys
// step through one count.
inline constexpr int clues_per_direction = count_cells(begins_across_word);

static_assert(count_cells(begins_down_word) == clues_per_direction && clues_per_direction == 29);

const std::array<std::string, clues_per_direction + 1>& across_clues();
const std::array<std::string, clues_per_direction + 1>& down_clues();

}  // namespace vizer
