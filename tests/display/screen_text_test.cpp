/*
 * Prints text in graphics and text mode and reads back what it left: glyph pixels, character
 * cells, colours, the cursor and the failures recorded on the way. Graphics tests run straight on
 * the shared fixture, while text mode tests go through a subclass that switches the mode first.
 * Most place the cursor, print, then compare; the printing call's flag says whether a line end
 * follows. Refused calls must add a failure and leave the state as it was. The font tests at the
 * end need no screen and read the glyph rows directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/screen_fixture.h"
#include "support/text_cells.h"

namespace vizer::testing {
namespace {

class TextMode : public ScreenTest {
 protected:
  // The base class has already built the screen when this runs, so tests start on a blank text
  // grid with the cursor at row 1, column 1.
  TextMode() { screen.set_mode(Mode::text); }
};

// --- Graphics mode ----------------------------------------------------------------

TEST_F(ScreenTest, PrintedCellsAreOpaque) {
  // Colour 7 over the whole screen makes a cell's background visible: the text's leading and
  // trailing blanks must be repainted as well, which leaves 307200 - 1920 = 305280 pixels in
  // colour 7.
  screen.set_viewport(0, 0, 639, 479, 7);
  screen.locate(3, 10);
  const std::string text = " Use ArrowKeys ";
  screen.print_text(text, false);
  for (int i = 0; i < 15; ++i) {
    EXPECT_TRUE(
        cell_shows(3, 10 + i, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), 15))
        << "column " << 10 + i;
  }
  // 15 cells and nothing else were repainted.
  EXPECT_EQ(count(7), 640 * 480 - 15 * 8 * 16);
  EXPECT_EQ(screen.cursor_row(), 3);
  EXPECT_EQ(screen.cursor_column(), 25);
}

TEST_F(ScreenTest, TextIgnoresViewportAndWindow) {
  // Row 1 covers pixel rows 0 to 15, all above this viewport's top edge at 59, so text clipped or
  // shifted by the viewport would miss the cells checked below.
  screen.set_viewport(0, 59, 639, 479);
  screen.set_window(0, 0, 639, 479);
  screen.set_text_colour(14);
  screen.locate(1, 1);
  screen.print_text("AB", true);
  EXPECT_TRUE(cell_shows(1, 1, 'A', 14));
  EXPECT_TRUE(cell_shows(1, 2, 'B', 14));
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(ScreenTest, TextColourIsAlsoTheForegroundButNotTheDrawingColour) {
  screen.plot(at(1, 1), 3);
  screen.set_text_colour(12);
  EXPECT_EQ(screen.text_colour(), 12);
  EXPECT_EQ(screen.foreground_colour(), 12);
  EXPECT_EQ(screen.drawing_colour(), 3);
  // Three refused calls, each of which must leave 12 in place. Colour 3 is legal by itself; the
  // third call fails because of its second argument.
  screen.set_text_colour(16);
  screen.set_text_colour(-1);
  screen.set_text_colour(3, 1);  // no background in graphics mode
  // Parentheses matter here: they build three copies of the code, where braces would build the two
  // elements 3 and the code.
  EXPECT_EQ(failures, std::vector<int>(3, failure::illegal_function_call));
  EXPECT_EQ(screen.text_colour(), 12);
}

TEST_F(ScreenTest, ALineEndOnTheLastRowScrollsThePixelRowsOfTheGrid) {
  screen.locate(2, 1);
  screen.print_text("X", false);
  screen.locate(30, 1);
  screen.print_text("Y", true);
  EXPECT_TRUE(cell_shows(1, 1, 'X', 15));
  EXPECT_TRUE(cell_shows(29, 1, 'Y', 15));
  // Row 30 starts at pixel row 29 * 16 = 464. The scroll must clear all 16 of its pixel rows to
  // colour 0, and the cursor stays on row 30.
  EXPECT_EQ(count_in(0, 0, 464, 639, 479), 640 * 16);
  EXPECT_EQ(screen.cursor_row(), 30);
  EXPECT_EQ(screen.cursor_column(), 1);
}

struct NumberCase {
  int n;
  const char* shown;
};

// The parameter comes in through WithParamInterface because TextMode already brings the test base
// class; TestWithParam would add a second one.
class PrintNumber2 : public TextMode, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PrintNumber2, RightAlignedInTwoColumns) {
  screen.locate(4, 10);
  screen.print_number2(GetParam().n);
  const std::string shown = GetParam().shown;
  EXPECT_EQ(text_mode_row(screen, 4, 10, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(screen.cursor_row(), 4);
  EXPECT_EQ(screen.cursor_column(), 10 + static_cast<int>(shown.size()));
}

// One digit is padded on the left, and a minus sign takes up one of the two columns. 100 does not
// fit, so it is printed whole after a percent sign and moves the cursor four columns, from 10 to
// 14.
INSTANTIATE_TEST_SUITE_P(Numbers, PrintNumber2,
                         ::testing::Values(NumberCase{7, " 7"}, NumberCase{29, "29"},
                                           NumberCase{0, " 0"}, NumberCase{100, "%100"},
                                           NumberCase{-5, "-5"}));

// --- Both modes: the cursor ---------------------------------------------------------

TEST_F(TextMode, SetModeClearsToBlanksOnLightGrey) {
  EXPECT_EQ(screen.mode(), Mode::text);
  for (const TextCell& cell : screen.text_cells()) {
    EXPECT_EQ(cell.character, ' ');
    EXPECT_EQ(cell.attribute, 7);
  }
  EXPECT_EQ(screen.text_attribute(), 7);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(TextMode, EightyCharactersOnRow24LeaveAPendingWrap) {
  screen.locate(24, 1);
  screen.print_text(std::string(80, '\xB2'), false);
  EXPECT_EQ(screen.cursor_row(), 24);
  // Column 81 lies past the grid and marks a wrap that is due but not made. Only the next
  // character carries it out, so Z lands in row 25, column 1, and leaves the cursor in column 2.
  EXPECT_EQ(screen.cursor_column(), 81);
  EXPECT_EQ(text_mode_row(screen, 25, 1, 80), std::string(80, ' '));
  EXPECT_EQ(text_mode_row(screen, 24, 1, 80), std::string(80, '\xB2'));
  screen.print_text("Z", false);
  EXPECT_EQ(screen.text_cell(25, 1).character, 'Z');
  EXPECT_EQ(screen.cursor_column(), 2);
}

TEST_F(TextMode, TextTooLongForTheRestOfTheRowStartsOnTheNextRow) {
  screen.locate(5, 75);
  screen.print_text("123456", false);  // fits exactly
  EXPECT_EQ(text_mode_row(screen, 5, 75, 6), "123456");
  screen.locate(7, 75);
  // Columns 75 to 80 hold six characters. The seventh does not fit, so the whole text moves down
  // and row 7 stays blank instead of taking the first six.
  screen.print_text("1234567", false);
  EXPECT_EQ(text_mode_row(screen, 7, 75, 6), "      ");
  EXPECT_EQ(text_mode_row(screen, 8, 1, 7), "1234567");
  screen.locate(9, 1);
  screen.print_text(std::string(85, 'w'), false);  // from column 1: wraps at the edge
  // 80 characters fill row 9 and five go on to row 10; the sixth cell is read too, to show that
  // the text stops there.
  EXPECT_EQ(text_mode_row(screen, 10, 1, 6), "wwwww ");
}

TEST_F(TextMode, ALineEndOnTheLastRowScrolls) {
  screen.locate(2, 1);
  screen.print_text("top", false);
  screen.locate(25, 1);
  screen.print_text("bottom", true);
  EXPECT_EQ(text_mode_row(screen, 1, 1, 3), "top");
  EXPECT_EQ(text_mode_row(screen, 24, 1, 6), "bottom");
  EXPECT_EQ(text_mode_row(screen, 25, 1, 6), "      ");
  EXPECT_EQ(screen.cursor_row(), 25);
}

struct LocateCase {
  Mode mode;
  int row, column;
  bool valid;
};

class Locate : public ScreenTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(Locate, AcceptsOnlyCellsOfTheGrid) {
  const LocateCase& c = GetParam();
  // Setting the mode also homes the cursor, which the refused cases rely on when they expect row
  // 1.
  screen.set_mode(c.mode);
  screen.locate(c.row, c.column);
  if (c.valid) {
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(screen.cursor_row(), c.row);
    EXPECT_EQ(screen.cursor_column(), c.column);
  } else {
    EXPECT_EQ(failures, std::vector<int>{failure::illegal_function_call});
    EXPECT_EQ(screen.cursor_row(), 1);
  }
}

// The grid is 30 by 80 in graphics mode and 25 by 80 in text mode. Row 26 is refused only because
// the limit follows the mode.
INSTANTIATE_TEST_SUITE_P(Cells, Locate,
                         ::testing::Values(LocateCase{Mode::graphics, 30, 80, true},
                                           LocateCase{Mode::graphics, 31, 1, false},
                                           LocateCase{Mode::graphics, 0, 1, false},
                                           LocateCase{Mode::graphics, 1, 81, false},
                                           LocateCase{Mode::graphics, 1, 0, false},
                                           LocateCase{Mode::text, 25, 80, true},
                                           LocateCase{Mode::text, 26, 1, false}));

// --- Text mode colours ------------------------------------------------------------

struct AttributeCase {
  int foreground;
  std::optional<int> background;
  // The low four bits hold the foreground, the next three the background without its high bit, and
  // the top bit is set for foregrounds from 16 up. So 12 on 9 gives 0x1C, and 20 on 1 gives 0x14 +
  // 0x80 = 0x94.
  std::uint8_t attribute;
};

class TextModeColour : public TextMode, public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(TextModeColour, GivesTheCellAttribute) {
  screen.set_text_colour(2, 4);  // green on red first, so that a kept background shows
  screen.set_text_colour(GetParam().foreground, GetParam().background);
  EXPECT_EQ(screen.text_attribute(), GetParam().attribute);
  screen.print_text("x", false);
  EXPECT_EQ(screen.text_cell(1, 1).attribute, GetParam().attribute);
  EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Attributes, TextModeColour,
                         ::testing::Values(AttributeCase{12, 9, 0x1C},  // light red on blue
                                           AttributeCase{15, 9, 0x1F},  // white on blue
                                           AttributeCase{2, 4, 0x42},   // green on red
                                           AttributeCase{7, 4, 0x47},   // light grey on red
                                           AttributeCase{14, 0, 0x0E},
                                           AttributeCase{14, std::nullopt, 0x4E},  // kept
                                           AttributeCase{20, 1, 0x94}));           // blinking

TEST_F(TextMode, ColoursOutOfRangeFail) {
  screen.set_text_colour(2, 4);
  // Background 1 is legal here, but a refused call must apply neither half, so the attribute stays
  // 0x42.
  screen.set_text_colour(32, 1);
  screen.set_text_colour(1, 16);
  screen.set_text_colour(-1);
  EXPECT_EQ(failures, std::vector<int>(3, failure::illegal_function_call));
  EXPECT_EQ(screen.text_attribute(), 0x42);
}

// --- The font ----------------------------------------------------------------------

TEST(Font, ShadesAreRegularAndTheDarkShadeHasAGapInEveryRow) {
  for (int code : {176, 177, 178}) {
    const auto& glyph = cp437_font[static_cast<std::size_t>(code)];
    for (std::size_t row = 0; row < 16; ++row) {
      EXPECT_NE(glyph[row], 0xFF) << code << " row " << row;
      EXPECT_NE(glyph[row], 0x00) << code << " row " << row;
      // Each shade repeats a two-row pattern, and as 16 is even it carries on unbroken into the
      // cell below.
      EXPECT_EQ(glyph[row], glyph[row % 2]) << code << " row " << row;
    }
  }
}

TEST(Font, BlanksAreEmptyAndPrintableCharactersAreNot) {
  for (int code : {0, 32, 255}) {
    for (std::uint8_t row : cp437_font[static_cast<std::size_t>(code)]) EXPECT_EQ(row, 0) << code;
  }
  for (int code = 1; code < 256; ++code) {
    if (code == 32 || code == 255) continue;
    int ink = 0;
    for (std::uint8_t row : cp437_font[static_cast<std::size_t>(code)]) ink += row != 0;
    EXPECT_GT(ink, 0) << code;
  }
}

TEST(Font, BoxDrawingLinesReachTheCellEdges) {
  // 205 (double horizontal) and 186 (double vertical) join their neighbours.
  const auto& horizontal = cp437_font[205];
  int full_rows = 0;
  // 0xFF sets all eight columns, so such a row meets the cells on both sides.
  for (std::uint8_t row : horizontal) full_rows += row == 0xFF;
  EXPECT_EQ(full_rows, 2);
  for (std::uint8_t row : cp437_font[186]) EXPECT_NE(row, 0);
}

}  // namespace
}  // namespace vizer::testing
