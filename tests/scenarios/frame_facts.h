#pragma once
// Facts read back from the frames and text screens a replay wrote: the cursor
// bars of a square, the ink inside a square, text printed on the graphics
// screen, and cells of the text-mode end screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "board/anchor_tables.h"
#include "support/board_pixels.h"
#include "display/font.h"
#include "display/screen.h"
#include "puzzle/grid_map.h"
#include "replay/frame.h"

namespace vizer::testing {

inline int pixel(const Frame& frame, int x, int y) {
  return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

// Success when every pixel of both cursor bars of `square` has `colour`:
// 4 where the cursor is, 7 (the background) where it is not.
inline ::testing::AssertionResult cursor_bars_are(const Frame& frame, int square, int colour) {
  const GridCell cell = square_cells[static_cast<std::size_t>(square)];
  const int left = anchor_x_by_column[static_cast<std::size_t>(cell.column)];
  const int anchor_y = anchor_y_by_row[static_cast<std::size_t>(cell.row)];
  for (int bar = 0; bar < 2; ++bar) {
    const int y = screen_row(anchor_y + bar);
    for (int x = left; x <= left + 12; ++x) {
      if (pixel(frame, x, y) != colour) {
        return ::testing::AssertionFailure()
               << "square " << square << ": bar pixel (" << x << "," << y << ") has colour "
               << pixel(frame, x, y) << ", not " << colour;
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
    for (int x = inside.left; x <= inside.right; ++x) count += pixel(frame, x, y) == colour;
  }
  return count;
}

// True when text cell (row, column) of the graphics screen shows `character`
// in `colour` on colour 0, over its top `rows` pixel rows.
inline bool cell_shows(const Frame& frame, int row, int column, std::uint8_t character, int colour,
                       int rows = Screen::cell_height) {
  const auto& glyph = cp437_font[character];
  for (int dy = 0; dy < rows; ++dy) {
    for (int dx = 0; dx < Screen::cell_width; ++dx) {
      const bool set = (glyph[static_cast<std::size_t>(dy)] >> (7 - dx) & 1) != 0;
      const int x = (column - 1) * Screen::cell_width + dx;
      const int y = (row - 1) * Screen::cell_height + dy;
      if (pixel(frame, x, y) != (set ? colour : 0)) return false;
    }
  }
  return true;
}

inline ::testing::AssertionResult shows_text(const Frame& frame, int row, int column,
                                             std::string_view text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    if (!cell_shows(frame, row, c, static_cast<std::uint8_t>(text[i]), colour)) {
      return ::testing::AssertionFailure()
             << "row " << row << " column " << c << " does not show '" << text[i] << "' in colour "
             << colour << " (of \"" << text << "\")";
    }
  }
  return ::testing::AssertionSuccess();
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
