/*
 * Holds the clue numbers by list position: Down position 10 is 11, not 10, because square number
 * 10 begins only an Across word.
 */
#include "puzzle/clue_numbers.h"

namespace vizer {

// clang-format off
const ClueNumbers across_clue_numbers{
    0,
    1,  5,  9, 10, 12, 13, 15, 16, 18, 19,
   20, 21, 23, 25, 26, 27, 30, 31, 35, 36,
   37, 38, 42, 43, 45, 47, 48, 49, 50,
};

const ClueNumbers down_clue_numbers{
    0,
    1,  2,  3,  4,  5,  6,  7,  8,  9, 11,
   12, 14, 17, 22, 23, 24, 25, 27, 28, 29,
   32, 33, 34, 38, 39, 40, 41, 44, 46,
};
// clang-format on

}  // namespace vizer
