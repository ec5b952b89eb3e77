#pragma once
// Where things of the board area land on the screen, and what changed there.

#include <cmath>
#include <cstdint>
#include <vector>

#include "display/screen.h"
#include "puzzle/grid_map.h"

namespace vizer::testing {

// The board area maps logical x to the same screen column and logical y 0..479
// onto screen rows 59..479.
inline int screen_row(int logical_y) {
  return 59 + static_cast<int>(std::lround(420.0 * logical_y / 479.0));
}

// The screen pixels strictly inside a square's lines (or the frame's inner
// edge for column 1 and row 1).
struct CellInside {
  int left, right, top, bottom;  // inclusive
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

inline CellInside cell_inside(int row, int column) {
  return {24 * column - 13 + 1, 24 * column + 11 - 1, screen_row(24 * row - 9) + 1,
          screen_row(24 * row + 15) - 1};
}

inline CellInside square_inside(int square) {
  const GridCell cell = square_cells[static_cast<std::size_t>(square)];
  return cell_inside(cell.row, cell.column);
}

inline std::vector<std::uint8_t> snapshot(const Screen& screen) {
  return {screen.pixels().begin(), screen.pixels().end()};
}

struct ChangedPixel {
  int x, y;
  int before, after;
};

inline std::vector<ChangedPixel> changed_pixels(const std::vector<std::uint8_t>& before,
                                                const Screen& screen) {
  std::vector<ChangedPixel> changed;
  for (int y = 0; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) {
      const int old_colour = before[static_cast<std::size_t>(y * Screen::width + x)];
      if (screen.pixel(x, y) != old_colour)
        changed.push_back({x, y, old_colour, screen.pixel(x, y)});
    }
  }
  return changed;
}

}  // namespace vizer::testing
