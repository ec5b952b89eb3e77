#include "puzzle/solution_masks.h"

namespace vizer {

// clang-format off
const std::array<SolutionMask, solution_mask_count> solution_masks{{
    // Table row 1: columns 1-2; row 2: column 1. Its "ta0" clears any turn left
    // over, for this mask and the ones after it.
    {MaskKind::turtle, {412, 24}, {}, "ta0c7 r31 d15 l16 d15 l15 u30 bf4 p7,7"},
    // Rows 1, 2, 3: column 7.
    {MaskKind::box, {508, 24}, {523, 75}, {}},
    // Row 1: columns 12-13; row 2: column 13.
    {MaskKind::turtle, {619, 24}, {}, "c7 l31 d15 r16 d15 r15 u30 bg4 p7,7"},
    // Row 4: column 4; row 5: columns 4-6; row 6: column 5.
    {MaskKind::turtle, {460, 77}, {}, "c7 d30 r16 d16 r15 u16 r15 u15 l31 u15 l15 bf4 p7,7"},
    // Row 4: column 10; row 5: columns 8-10; row 6: column 9.
    {MaskKind::turtle, {570, 77}, {}, "c7 d30 l16 d16 l15 u16 l15 u15 r31 u15 r15 bg4 p7,7"},
    // Row 7: columns 1-3.
    {MaskKind::box, {412, 133}, {458, 148}, {}},
    // Row 7: columns 11-13.
    {MaskKind::box, {572, 133}, {618, 148}, {}},
    // Row 8: column 5; row 9: columns 4-6; row 10: column 4.
    {MaskKind::turtle, {460, 170}, {}, "c7 d29 r15 u15 r31 u15 l16 u15 l14 d15 l16 bf4 p7,7"},
    // Row 8: column 9; row 9: columns 8-10; row 10: column 10.
    {MaskKind::turtle, {570, 170}, {}, "c7 d29 l15 u15 l31 u15 r16 u15 r14 d15 r16 bg4 p7,7"},
    // Row 12: column 1; row 13: columns 1-2.
    {MaskKind::turtle, {412, 259}, {}, "c7 r31 u15 l16 u15 l15 d30 be4 p7,7"},
    // Rows 11, 12, 13: column 7.
    {MaskKind::box, {508, 206}, {523, 259}, {}},
    // Row 12: column 13; row 13: columns 12-13.
    {MaskKind::turtle, {619, 259}, {}, "c7 l31 u15 r16 u15 r15 d30 bh4 p7,7"},
}};
// clang-format on

}  // namespace vizer
