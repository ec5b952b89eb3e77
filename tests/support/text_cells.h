#pragma once
// Reading text back from the screen. In graphics mode a printed character is
// nothing but pixels: its 8 x 16 cell holds the glyph's pixels in the text
// colour and every other pixel in colour 0. These helpers compare a cell with
// the glyph it should show, and decode a cell back into a character for
// readable failure messages. They read the live Screen or a Frame that a
// replay saved alike. In text mode each cell holds its character code, which
// text_mode_row reads.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/font.h"
#include "display/screen.h"
#include "output/frame.h"

namespace vizer::testing {

// The colour number of pixel (x, y) of a graphics picture.
inline int pixel_of(const Screen& screen, int x, int y) {
  return screen.pixel(x, y);
}
inline int pixel_of(const Frame& frame, int x, int y) {
  return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

struct CellPixel {
  int x;
  int y;
};

// The screen pixel of the top-left corner of text cell (row, column), from 1.
inline CellPixel cell_origin(int row, int column) {
  return {(column - 1) * Screen::cell_width, (row - 1) * Screen::cell_height};
}

// True when cell (row, column) shows `character` in `colour` on colour 0.
// A blank shows as a cell of colour 0, whatever the colour. With `rows`, only
// the cell's top pixel rows are compared (for cells that a line was drawn
// across afterwards).
template <class Picture>
bool cell_shows(const Picture& screen, int row, int column, std::uint8_t character, int colour,
                int rows = Screen::cell_height) {
  const CellPixel origin = cell_origin(row, column);
  const auto& glyph = cp437_font[character];
  for (int dy = 0; dy < rows; ++dy) {
    for (int dx = 0; dx < Screen::cell_width; ++dx) {
      const bool set = (glyph[static_cast<std::size_t>(dy)] >> (7 - dx) & 1) != 0;
      if (pixel_of(screen, origin.x + dx, origin.y + dy) != (set ? colour : 0)) return false;
    }
  }
  return true;
}

struct DecodedCell {
  std::uint8_t character;
  int colour;  // 0 for a blank
};

// The printable character (32 to 255) and colour that cell (row, column)
// shows, or nothing when the cell is not a printed character.
template <class Picture>
std::optional<DecodedCell> decode_cell(const Picture& screen, int row, int column) {
  const CellPixel origin = cell_origin(row, column);
  int colour = 0;
  for (int dy = 0; dy < Screen::cell_height && colour == 0; ++dy) {
    for (int dx = 0; dx < Screen::cell_width && colour == 0; ++dx) {
      colour = pixel_of(screen, origin.x + dx, origin.y + dy);
    }
  }
  for (int character = 32; character < 256; ++character) {
    if (cell_shows(screen, row, column, static_cast<std::uint8_t>(character), colour)) {
      return DecodedCell{static_cast<std::uint8_t>(character), colour};
    }
  }
  return std::nullopt;
}

// The text that `length` cells from (row, column) show, "?" for a cell that
// is not a printed character.
template <class Picture>
std::string text_at(const Picture& screen, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    const auto cell = decode_cell(screen, row, c);
    text += cell ? static_cast<char>(cell->character) : '?';
  }
  return text;
}

// Success when the cells from (row, column) show `text` in `colour`.
template <class Picture>
::testing::AssertionResult cells_show(const Picture& screen, int row, int column,
                                      std::string_view text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    if (!cell_shows(screen, row, c, static_cast<std::uint8_t>(text[i]), colour)) {
      const auto cell = decode_cell(screen, row, c);
      return ::testing::AssertionFailure()
             << "row " << row << " column " << c << ": expected '" << text[i] << "' in colour "
             << colour << ", found "
             << (cell ? "'" + std::string(1, static_cast<char>(cell->character)) + "' in colour " +
                            std::to_string(cell->colour)
                      : std::string("no printed character"))
             << " (row shows \"" << text_at(screen, row, column, static_cast<int>(text.size()))
             << "\")";
    }
  }
  return ::testing::AssertionSuccess();
}

// The characters of `length` text-mode cells from (row, column); by default
// the whole row.
inline std::string text_mode_row(const Screen& screen, int row, int column = 1,
                                 int length = Screen::columns) {
  std::string text;
  for (int c = column; c < column + length; ++c) {
    text += static_cast<char>(screen.text_cell(row, c).character);
  }
  return text;
}

}  // namespace vizer::testing
