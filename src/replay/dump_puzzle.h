#pragma once
// Prints the built-in puzzle for checking, one item a line:
//   solution R <row R of the solution, 27 characters>   for R = 1..13
//   across P N <text>   and   down P N <text>
// where P is the position in the clue list and N the printed clue number.

#include <ostream>

namespace vizer {

void dump_puzzle(std::ostream& out);

}  // namespace vizer
