/*
 * Checks the fixed parts of the board screen against exact pixels and text cells: the header band,
 * the grey area below it, the red caption, and the help panel with its clue box frames. Where the
 * finished picture matters, a test reads a BoardGame; where the effect of one drawing call
 * matters, it puts a bare TestGame into graphics mode and calls that function itself. Several
 * tests also check what a call leaves behind for later drawing: text colour, turtle scale and
 * angle, and the coordinate window.
 */
#include "screens/board_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/board_fixture.h"
#include "support/board_pixels.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::BoardGame;
using testing::cells_show;

using Pixels = std::vector<std::uint8_t>;
using testing::snapshot;

// Starts inside out, so the first point added sets all four edges: after add(20, 5) it is columns
// 20..20, rows 5..5. With no point added it stays at 640..-1 and 480..-1, which matches none of
// the expected boxes, so a missing shape fails.
struct Box {
  int left = 640, right = -1, top = 480, bottom = -1;
  void add(int x, int y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  bool operator==(const Box&) const = default;
};

// gtest prints a Box through this operator, so a failed comparison shows both ranges instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "columns " << box.left << ".." << box.right << ", rows " << box.top << ".."
             << box.bottom;
}

// The pixels of one colour within a range of columns of the header band.
Box colour_box(const Screen& screen, int colour, int from_x, int to_x) {
  Box box;
  for (int y = 0; y <= 55; ++y) {
    for (int x = from_x; x <= to_x; ++x) {
      if (screen.pixel(x, y) == colour) box.add(x, y);
    }
  }
  return box;
}

struct HeaderShape {
  const char* name;
  int colour;
  int from_x, to_x;  // where to look
  Box expected;
};

TEST(HeaderBand, LetteringBarAndTextLandWhereTheyShould) {
  BoardGame test;
  // The five letters share colour 4, so only the search ranges keep them apart: they meet without
  // overlapping, 0..74 for the V and 75..105 for the I. The bar has a colour of its own and can be
  // searched for across all of them. Expected boxes are in the order left, right, top, bottom.
  const HeaderShape shapes[] = {
      {"V", 4, 0, 74, {20, 68, 5, 53}},      {"I", 4, 75, 105, {80, 98, 5, 41}},
      {"Z", 4, 106, 158, {114, 150, 5, 41}}, {"E", 4, 159, 207, {166, 199, 5, 41}},
      {"R", 4, 208, 300, {215, 248, 5, 41}}, {"bar", 1, 0, 300, {80, 248, 44, 54}},
  };
  for (const HeaderShape& shape : shapes) {
    EXPECT_EQ(colour_box(test.screen(), shape.colour, shape.from_x, shape.to_x), shape.expected)
        << shape.name;
  }
  EXPECT_TRUE(cells_show(test.screen(), 2, 42, "  The QUORVELLE Crossword    ", 2));
  EXPECT_TRUE(cells_show(test.screen(), 3, 42, " VOL I - 5    March 13, 1995 ", 2));
}

TEST(HeaderBand, LettersAreFilledAndTheBandIsWhiteAroundThem) {
  BoardGame test;
  const Screen& screen = test.screen();
  // Inside each letter's strokes: the V's foot, the I's stem, the Z's
  // diagonal, the E's and R's stems.
  for (const auto& [x, y] : {std::pair{44, 48}, {89, 23}, {132, 23}, {170, 23}, {219, 23}}) {
    EXPECT_EQ(screen.pixel(x, y), 4) << x << "," << y;
  }
  EXPECT_EQ(screen.pixel(232, 14), 15) << "the R's counter stays open";
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(screen.pixel(x, 0), 15) << x;
    EXPECT_EQ(screen.pixel(x, 55), 15) << x;
  }
}

TEST(HeaderBand, LeavesTheGapBlackAndTheTextColourBlack) {
  BoardGame test;
  for (int y = 56; y <= 58; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(test.screen().pixel(x, y), 0) << x << "," << y;
  }

  // A fresh game, because later drawing on a finished board changes the text colour again. Setting
  // 14 first means the 0 read afterwards must come from draw_header_band.
  testing::TestGame fresh;
  fresh.screen().set_mode(Mode::graphics);
  fresh.screen().set_text_colour(14);
  draw_header_band(fresh.game);
  EXPECT_EQ(fresh.screen().text_colour(), 0);
}

TEST(BoardArea, IsGreyWithItsWindowAndTheTurtleScaleBackToOnePixel) {
  testing::TestGame test;
  Screen& screen = test.screen();
  screen.set_mode(Mode::graphics);
  draw_header_band(test.game);
  // The header band leaves scale 6: five units are seven pixels.
  screen.plot({100, 100});
  screen.draw_turtle("br5");
  EXPECT_EQ(screen.pen_x(), 107);

  open_board_area(test.game);
  // Row 58 is the last row of the black gap and has to survive; the grey runs from row 59 to the
  // bottom row of the screen.
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(screen.pixel(x, 58), 0) << x;
    EXPECT_EQ(screen.pixel(x, 59), 7) << x;
    EXPECT_EQ(screen.pixel(x, 479), 7) << x;
  }
  // Logical y is squeezed, not just shifted: 480 logical rows share screen rows 59 to 479, so 40
  // lands at 59 + 40 * 420 / 479 = 94.07, row 94. Logical x equals screen x.
  screen.plot({392, 40});
  EXPECT_EQ(screen.pen_x(), 392);
  EXPECT_EQ(screen.pen_y(), 94);
  // The same move covered 7 pixels under the header's scale and covers 5 here, from 392 to 397.
  screen.draw_turtle("br5");
  EXPECT_EQ(screen.pen_x(), 397);
}

TEST(Caption, StaysRedInItsStripAndEndsUnturned) {
  BoardGame test;
  Screen& screen = test.screen();
  // The caption alone, over the finished board: draw it once more on a
  // board area that has everything but the caption.
  testing::TestGame bare;
  bare.screen().set_mode(Mode::graphics);
  open_board_area(bare.game);
  const Pixels before = snapshot(bare.screen());
  draw_caption(bare.game);
  Box ink;
  int changed = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const auto old_colour = before[static_cast<std::size_t>(y * 640 + x)];
      // A pixel that kept its colour counts as not drawn, so only the caption's own ink reaches
      // the colour check and the box.
      if (bare.screen().pixel(x, y) == old_colour) continue;
      ++changed;
      ASSERT_EQ(bare.screen().pixel(x, y), 4) << x << "," << y;
      ink.add(x, y);
    }
  }
  // Needed because an empty ink box would pass the four limits below: its left of 640 is above 326
  // and its right of -1 is below 340.
  EXPECT_GT(changed, 200);
  EXPECT_GE(ink.left, 326);
  EXPECT_LE(ink.right, 340);
  EXPECT_GE(ink.top, 119);
  EXPECT_LE(ink.bottom, 294);
  // And the same pixels on the real board.
  for (int y = 119; y <= 294; ++y) {
    // Compares the strip's background as well as its ink, so nothing else on the finished board
    // may draw in here.
    for (int x = 326; x <= 340; ++x) {
      ASSERT_EQ(screen.pixel(x, y), bare.screen().pixel(x, y)) << x << "," << y;
    }
  }

  // Eight units right must move the pen from 100 to 108 on an unchanged row. A turn left over from
  // the caption would send the move in another direction.
  bare.screen().plot({100, 400}, 7);
  bare.screen().draw_turtle("br8");
  EXPECT_EQ(bare.screen().pen_x(), 108);
  EXPECT_EQ(bare.screen().pen_y(), 410);  // logical 400
}

struct HelpRow {
  int row;
  std::string text;
  std::vector<std::pair<int, std::string>> keys;  // column and text, in yellow
};

TEST(HelpPanel, ShowsTheKeysInYellowAndTheWordsInGrey) {
  BoardGame test;
  const std::vector<HelpRow> rows = {
      {23, " Use ArrowKeys \x1b\x18\x19\x1a To Move Cursor ", {{60, "\x1b\x18\x19\x1a"}}},
      {24, "    Type/Re-type Any Character     ", {}},
      {25, "    Spacebar To Erase Character    ", {{49, "Spacebar"}}},
      {26, "         + Or - For Clues          ", {{54, "+"}, {59, "-"}}},
      {27, "   [ or ] To Toggle Across/Down    ", {{48, "["}, {53, "]"}}},
      {28, "      \\ or / To See Solution       ", {{51, "\\"}, {56, "/"}}},
      {29, "             Esc To Quit           ", {{58, "Esc"}}},
  };
  for (const HelpRow& row : rows) {
    // This and the key check below test the table itself, so a miscounted space shows up here and
    // not as a puzzling pixel mismatch.
    ASSERT_EQ(row.text.size(), 35u) << row.row;
    std::string colours(35, 'g');
    for (const auto& [column, key] : row.keys) {
      ASSERT_EQ(row.text.substr(static_cast<std::size_t>(column - 45), key.size()), key);
      // The text starts in column 45, so a key's index is its column less 45: Spacebar in column
      // 49 marks indexes 4 to 11 as yellow.
      colours.replace(static_cast<std::size_t>(column - 45), key.size(), key.size(), 'y');
    }
    for (std::size_t i = 0; i < row.text.size(); ++i) {
      EXPECT_TRUE(cells_show(test.screen(), row.row, 45 + static_cast<int>(i),
                             row.text.substr(i, 1), colours[i] == 'y' ? 14 : 7));
    }
  }
}

TEST(HelpPanel, FramesTheAcrossAndDownBoxesInGreen) {
  BoardGame test;
  const auto bars = [](int n) { return std::string(static_cast<std::size_t>(n), '\xCD'); };
  const std::string middle = " \xBA  \xBA" + std::string(33, ' ') + "\xBA ";
  const std::string bottom = " \xC8" + bars(2) + "\xCA" + bars(33) + "\xBC ";
  // The box titles are separate literals because a hex escape takes in every hex digit after it:
  // the A and c of Across, or the D of Down, would become part of \xB5.
  const std::pair<int, std::string> lines[] = {
      {23, " \xC9" + bars(2) + "\xCB" + bars(8) + "\xB5" + "Across\xC6" + bars(17) + "\xBB "},
      {24, middle},
      {25, bottom},
      {27, " \xC9" + bars(2) + "\xCB" + bars(9) + "\xB5" + "Down\xC6" + bars(18) + "\xBB "},
      {28, middle},
      {29, bottom},
  };
  // The clue boxes' own contents are printed into the compartments later;
  // here only the frame characters count.
  for (const auto& [row, line] : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Index 0 is column 2, so this skips the blanks in columns 4 to 5 and 7 to 39 of the two
      // middle rows. The bar at index 4 is not a blank and is still checked.
      const bool compartment = (row == 24 || row == 28) && line[i] == ' ' && i >= 2 && i <= 37;
      if (compartment) continue;
      EXPECT_TRUE(cells_show(test.screen(), row, 2 + static_cast<int>(i), line.substr(i, 1), 2))
          << row << "," << 2 + i;
    }
  }
}

TEST(HelpPanel, LeavesTheTextColourGreen) {
  BoardGame test;
  // Drawn again so that the colour read is the one this call leaves, not one set by later drawing.
  draw_help_panel(test.game);
  EXPECT_EQ(test.screen().text_colour(), 2);
}

}  // namespace
}  // namespace vizer
