#pragma once
// The solution, one row of the grid per text: a blank, then the 13 cells
// separated by blanks (a letter for a white square, "0" for a black one), then
// a blank; 27 characters in all.

#include <array>
#include <string_view>

#include "puzzle/grid_map.h"

namespace vizer {

extern const std::array<std::string_view, grid_size> solution_rows;

}  // namespace vizer
