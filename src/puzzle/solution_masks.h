#pragma once
// The grey shapes that cover the black cells of the solution table in the
// message panel, in drawing order. Points are logical points of the board
// area. A turtle mask is drawn by plotting its start point in grey and running
// its turtle string, which outlines a group of black cells and fills it; a box
// mask is a grey filled rectangle.

#include <array>
#include <string_view>

namespace vizer {

enum class MaskKind { turtle, box };

struct MaskPoint {
  int x;
  int y;
};

struct SolutionMask {
  MaskKind kind;
  MaskPoint from;  // the start point of a turtle mask, a box's first corner
  MaskPoint to;    // a box's second corner; unused by a turtle mask
  std::string_view turtle;
};

inline constexpr int solution_mask_count = 12;

extern const std::array<SolutionMask, solution_mask_count> solution_masks;

}  // namespace vizer
