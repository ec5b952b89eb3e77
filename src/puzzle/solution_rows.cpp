#include "puzzle/solution_rows.h"

namespace vizer {

// Placeholder fill until the puzzle is written.
const std::array<std::string_view, 13> solution_rows{{
    " 000 B O R E 0 B O I L 000 ",
    " 0 X X X X X 0 X X X X X 0 ",
    " X X X X X X 0 X X X X X X ",
    " X X X 0 X X X X X 0 X X X ",
    " X X X 0 0 0 X 0 0 0 X X X ",
    " X X X X 0 X X X 0 X X X X ",
    " 0 0 0 X X X X X X X 0 0 0 ",
    " X X X X 0 X X X 0 X X X X ",
    " X X X 0 0 0 X 0 0 0 X X X ",
    " X X X 0 X X X X X 0 X X X ",
    " X X X X X X 0 X X X X X X ",
    " 0 X X X X X 0 X X X X X 0 ",
    " 000 X X X X 0 X X X X 000 ",
}};

}  // namespace vizer
