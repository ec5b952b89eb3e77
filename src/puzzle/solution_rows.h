#pragma once
// The solution, one row of the grid per text: a blank, then the 13 cells
// separated by blanks (a letter for a white square, "0" for a black one), then
// a blank; 27 characters in all. The black cells of the grid map are read
// from these rows, so the grid is written here once.

#include <array>
#include <string_view>

namespace vizer {

// The fill that tools/fill_puzzle.py finds; its clues are in clue_texts.cpp.
inline constexpr auto solution_rows = std::to_array<std::string_view>({
    " 000 B O R E 0 B O I L 000 ",
    " 0 T O D A Y 0 O B O E S 0 ",
    " D E L E T E 0 C E N S O R ",
    " A R T 0 E S S A Y 0 S U E ",
    " U S E 0 0 0 H 0 0 0 E N D ",
    " B E D S 0 T A B 0 U N D O ",
    " 0 0 0 P R E M I E R 0 0 0 ",
    " B A B Y 0 A P T 0 N E A T ",
    " E R A 0 0 0 O 0 0 0 A G O ",
    " A I D 0 N O O K S 0 S I R ",
    " D A G G E R 0 I O D I N E ",
    " 0 S E N S E 0 S L U N G 0 ",
    " 000 R U T S 0 S O N G 000 ",
});

// The cell of row `row`, column `column` (both from 1): its letter, or '0'.
constexpr char solution_cell(int row, int column) {
  return solution_rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(2 * column - 1)];
}

}  // namespace vizer
