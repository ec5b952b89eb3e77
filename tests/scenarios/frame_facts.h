#pragma once
// Facts read back from the frames and text screens a replay wrote: the cursor
// bars of a square, the ink inside a square and cells of the text-mode end
// screen. Text printed on the graphics screen is read with text_cells.h.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "board/anchor_tables.h"
#include "display/screen.h"
#include "output/frame.h"
#include "puzzle/grid_map.h"
#include "support/board_pixels.h"
#include "support/text_cells.h"

namespace vizer::testing {

// Success when every pixel of both cursor bars of `square` has `colour`:
// 4 where the cursor is, 7 (the background) where it is not.
inline ::testing::AssertionResult cursor_bars_are(const Frame& frame, int square, int colour) {
  const GridCell cell = square_cells[static_cast<std::size_t>(square)];
  const int left = anchor_x_by_column[static_cast<std::size_t>(cell.column)];
  const int anchor_y = anchor_y_by_row[static_cast<std::size_t>(cell.row)];
  for (int bar = 0; bar < 2; ++bar) {
    const int y = screen_row(anchor_y + bar);
    for (int x = left; x <= left + 12; ++x) {
      if (pixel_of(frame, x, y) != colour) {
        return ::testing::AssertionFailure()
               << "square " << square << ": bar pixel (" << x << "," << y << ") has colour "
               << pixel_of(frame, x, y) << ", not " << colour;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The pixels of `colour` strictly inside the lines of `square`.
inline int pixels_in_square(const Frame& frame, int square, int colour) {
  const CellInside inside = square_inside(square);
  int count = 0;
  for (int y = inside.top; y <= inside.bottom; ++y) {
    for (int x = inside.left; x <= inside.right; ++x) count += pixel_of(frame, x, y) == colour;
  }
  return count;
}

// Cell (row, column) of a text dump, as its "CCAA" field: code and attribute in hex.
inline std::string end_screen_cell(const std::string& dump, int row, int column) {
  const std::size_t line_length = Screen::columns * 5;
  return dump.substr(
      static_cast<std::size_t>(row - 1) * line_length + static_cast<std::size_t>(column - 1) * 5,
      4);
}

// Success when the cells from (row, column) hold `text`, each with `attribute`.
inline ::testing::AssertionResult end_screen_shows(const std::string& dump, int row, int column,
                                                   std::string_view text, int attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char expected[5];
    std::snprintf(expected, sizeof expected, "%02X%02X", static_cast<unsigned char>(text[i]),
                  attribute);
    const int c = column + static_cast<int>(i);
    const std::string found = end_screen_cell(dump, row, c);
    if (found != expected) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << c << " holds " << found << ", not " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vizer::testing
