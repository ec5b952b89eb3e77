#include "board/square_at.h"

#include "board/cell_edges.h"
#include "puzzle/grid_map.h"

namespace vizer {
namespace {

// The row or column (1..13) whose inside, strictly between its two lines as
// drawn on the screen, holds `at`; 0 for none. `line_pixel` maps a logical
// line to its screen coordinate.
template <class LinePixel>
int cell_between_lines(int at, int (*before)(int), int (*after)(int), LinePixel line_pixel) {
  for (int i = 1; i <= grid_size; ++i) {
    if (at > line_pixel(before(i)) && at < line_pixel(after(i))) return i;
  }
  return 0;
}

}  // namespace

int square_at(const Screen& screen, Click click) {
  const int column = cell_between_lines(click.x, line_before_column, line_after_column, [&](int x) {
    return screen.screen_pixel_of({double(x), 0}).x;
  });
  const int row = cell_between_lines(click.y, line_above_row, line_below_row, [&](int y) {
    return screen.screen_pixel_of({0, double(y)}).y;
  });
  if (row == 0 || column == 0) return 0;
  return square_index_at(row, column);
}

}  // namespace vizer
