#pragma once
// The clue texts, by position in their list (1..29; element 0 is unused),
// in the order of their clue numbers.

#include <array>
#include <string>

namespace vizer {

inline constexpr int clues_per_direction = 29;

const std::array<std::string, clues_per_direction + 1>& across_clues();
const std::array<std::string, clues_per_direction + 1>& down_clues();

}  // namespace vizer
