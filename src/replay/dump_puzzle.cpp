/*
 * Writes the solution rows first, then the across clues and the down clues, one line for each.
 */
#include "replay/dump_puzzle.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "puzzle/clue_numbers.h"
#include "puzzle/clue_texts.h"
#include "puzzle/solution_rows.h"

namespace vizer {

namespace {

void dump_clues(std::ostream& out, std::string_view direction, const ClueNumbers& numbers,
                const std::array<std::string, clues_per_direction + 1>& texts) {
  // Starts at 1 because a position indexes both tables directly; the texts array has
  // clues_per_direction + 1 elements, and element 0 is never printed.
  for (std::size_t position = 1; position <= clues_per_direction; ++position) {
    out << direction << ' ' << position << ' ' << numbers[position] << ' ' << texts[position]
        << '\n';
  }
}

}  // namespace

void dump_puzzle(std::ostream& out) {
  for (std::size_t row = 0; row < solution_rows.size(); ++row) {
    out << "solution " << row + 1 << ' ' << solution_rows[row] << '\n';
  }
  dump_clues(out, "across", across_clue_numbers, across_clues());
  dump_clues(out, "down", down_clue_numbers, down_clues());
}

}  // namespace vizer
