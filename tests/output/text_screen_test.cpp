// The text screen shown three ways: drawn as pixels, dumped as hex fields,
// and printed for a terminal.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "display/font.h"
#include "output/ansi_screen.h"
#include "output/frame.h"
#include "output/text_dump.h"

namespace vizer {
namespace {

using Cells = std::array<TextCell, Screen::columns * Screen::text_rows>;

Cells blank_cells() {
  Cells cells;
  cells.fill(TextCell{' ', 0x07});
  return cells;
}

TextCell& cell(Cells& cells, int row, int column) {
  return cells[static_cast<std::size_t>((row - 1) * Screen::columns + (column - 1))];
}

TEST(TextCells, DrawGlyphsInForegroundOnBackgroundIgnoringBlink) {
  Cells cells = blank_cells();
  cell(cells, 1, 1) = {178, 0x42};    // shade, green on red
  cell(cells, 25, 80) = {178, 0xC2};  // the same with the blink bit: red, not light red
  const Frame frame = render_text_cells(cells);
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 400);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool lit = (cp437_font[178][static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
      EXPECT_EQ(frame.pixels[static_cast<std::size_t>(y * 640 + x)], lit ? 2 : 4);
      EXPECT_EQ(frame.pixels[static_cast<std::size_t>((384 + y) * 640 + 632 + x)], lit ? 2 : 4);
    }
  }
  EXPECT_EQ(frame.pixels[static_cast<std::size_t>(16 * 640)], 0);  // a blank on black
}

TEST(TextDump, WritesTwentyFiveLinesOfEightyHexFields) {
  Cells cells = blank_cells();
  cell(cells, 1, 1) = {201, 0x47};
  cell(cells, 1, 2) = {'A', 0x9C};
  const std::string dump = text_dump(cells);
  EXPECT_EQ(dump.substr(0, 15), "C947 419C 2007 ");
  EXPECT_EQ(dump.size(), 25u * (80 * 5));  // 79 blanks and a line end per row
  EXPECT_EQ(dump.substr(dump.size() - 5), "2007\n");
}

TEST(AnsiScreen, PrintsRowsUpToTheLastNonBlankInTerminalColours) {
  Cells cells = blank_cells();
  cell(cells, 2, 1) = {'H', 0x1E};  // yellow on blue
  cell(cells, 2, 2) = {178, 0x1E};  // shade as UTF-8
  cell(cells, 2, 3) = {'i', 0x04};  // red on black
  const std::string expected_row_1 = "\x1b[37;40m" + std::string(80, ' ') + "\x1b[0m\n";
  const std::string expected_row_2 =
      "\x1b[93;44mH\xE2\x96\x93\x1b[31;40mi\x1b[37;40m" + std::string(77, ' ') + "\x1b[0m\n";
  EXPECT_EQ(ansi_text_screen(cells), expected_row_1 + expected_row_2);
}

TEST(AnsiScreen, BlankScreenPrintsNothingButColouredBlanksCount) {
  Cells cells = blank_cells();
  EXPECT_EQ(ansi_text_screen(cells), "");
  cell(cells, 3, 80) = {' ', 0x47};  // a blank on red
  const std::string out = ansi_text_screen(cells);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);
  EXPECT_NE(out.find("\x1b[37;41m \x1b[0m\n"), std::string::npos);
}

}  // namespace
}  // namespace vizer
