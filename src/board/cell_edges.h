#pragma once
// Where the grid's lines lie, in logical units of the board area, and so the
// edges of each cell: the line after a column or below a row, and for column
// 1 and row 1 the inner frame in place of the missing line. Drawing the grid
// and finding the square under a click both read them here.

namespace vizer {

// The two frames, outer and inner, as (left, top) - (right, bottom).
inline constexpr int outer_frame_left = 11;
inline constexpr int outer_frame_top = 15;
inline constexpr int outer_frame_right = 324;
inline constexpr int outer_frame_bottom = 328;
inline constexpr int inner_frame_left = 12;
inline constexpr int inner_frame_top = 16;
inline constexpr int inner_frame_right = 323;
inline constexpr int inner_frame_bottom = 327;

// The vertical line right of column c (1..13; after column 13 it is the
// inner frame's right edge) and the horizontal line below row r (1..13;
// below row 13 it lies on the inner frame's bottom edge).
constexpr int line_after_column(int column) {
  return 24 * column + 11;
}
constexpr int line_below_row(int row) {
  return 24 * row + 15;
}

constexpr int line_before_column(int column) {
  return column == 1 ? inner_frame_left : line_after_column(column - 1);
}
constexpr int line_above_row(int row) {
  return row == 1 ? inner_frame_top : line_below_row(row - 1);
}

static_assert(line_after_column(13) == inner_frame_right);
static_assert(line_below_row(13) == inner_frame_bottom);

}  // namespace vizer
