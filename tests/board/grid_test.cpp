/*
 * Checks where locate_square puts the anchor and what the drawn board looks like, from the frame
 * down to single cells. Anchors are tested both through the game state and straight from the two
 * tables, which are indexed from 1. The pixel tests read a freshly drawn board; the fill test also
 * paints on it and must put back what it painted before going on to the next square.
 */
#include "board/grid.h"

#include <gtest/gtest.h>

#include "board/anchor_tables.h"
#include "board/cursor.h"
#include "support/board_fixture.h"
#include "support/board_pixels.h"

namespace vizer {
namespace {

using testing::BoardGame;

struct AnchorCase {
  int square;
  int x, y;
};

class TellingAnchor : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(TellingAnchor, LocateSquareSetsIt) {
  BoardGame test;
  test.state().current_square = static_cast<std::int16_t>(GetParam().square);
  locate_square(test.game);
  EXPECT_EQ(test.state().anchor_x, GetParam().x);
  EXPECT_EQ(test.state().anchor_y, GetParam().y);
}

// 66 and 67 end row 7 and begin row 8, where the offset of anchor y changes: 24 * 7 + 11 = 179,
// but 24 * 8 + 12 = 204.
INSTANTIATE_TEST_SUITE_P(Squares, TellingAnchor,
                         ::testing::Values(AnchorCase{1, 69, 35}, AnchorCase{8, 261, 35},
                                           AnchorCase{9, 45, 59}, AnchorCase{66, 237, 179},
                                           AnchorCase{67, 21, 204}, AnchorCase{125, 261, 324}));

TEST(Anchors, EveryRowAndColumnFollowsTheLinesOfItsSquare) {
  for (int i = 1; i <= grid_size; ++i) {
    EXPECT_EQ(anchor_x_by_column[static_cast<std::size_t>(i)], 24 * i - 3) << "column " << i;
    // 4 units above the line below the square in rows 1..7, 3 units below that.
    EXPECT_EQ(anchor_y_by_row[static_cast<std::size_t>(i)], 24 * i + (i <= 7 ? 11 : 12))
        << "row " << i;
  }
}

TEST(Anchors, ASquareOutsideTheGridLeavesTheAnchorAlone) {
  BoardGame test;
  for (const int square : {0, -1, 126, 32767}) {
    // No square has the anchor (5,6), so a stray write shows. It is set again for each square
    // because they share one game.
    test.state().anchor_x = 5;
    test.state().anchor_y = 6;
    test.state().current_square = static_cast<std::int16_t>(square);
    locate_square(test.game);
    EXPECT_EQ(test.state().anchor_x, 5) << square;
    EXPECT_EQ(test.state().anchor_y, 6) << square;
  }
}

TEST(Grid, FramesAndLinesAreBlackOnTheScreen) {
  BoardGame test;
  const Screen& screen = test.screen();
  // Two-pixel frame: screen columns 11, 12 and 323, 324; rows 72, 73 and 346, 347.
  for (int y = 72; y <= 347; ++y) {
    for (const int x : {11, 12, 323, 324}) ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
  }
  for (int x = 11; x <= 324; ++x) {
    for (const int y : {72, 73, 346, 347}) ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
  }
  // The right line of column c is at 24 * c + 11, so 35 to 299 are the 12 lines between the 13
  // columns.
  for (int x = 35; x <= 299; x += 24) EXPECT_EQ(screen.pixel(x, 200), 0) << x;
  // These are board units, turned into screen rows below: the line under row r is at 24 * r + 15,
  // from 39 for row 1 to 327 for row 13.
  for (int line_y = 39; line_y <= 327; line_y += 24) {
    EXPECT_EQ(screen.pixel(100, testing::screen_row(line_y)), 0) << line_y;
  }
}

TEST(Grid, BlackCellsAreSolidAndWhiteCellsGrey) {
  BoardGame test;
  // Going by row and column reaches the black cells too, which have no square index.
  for (int row = 1; row <= grid_size; ++row) {
    for (int column = 1; column <= grid_size; ++column) {
      const testing::CellInside inside = testing::cell_inside(row, column);
      // A point clear of the number, the letter and the cursor.
      const int colour = test.screen().pixel(inside.right - 1, inside.top + 1);
      EXPECT_EQ(colour, is_black(row, column) ? 0 : 7) << row << "," << column;
    }
  }
}

// The fill that erases a square is bounded by colour 0; marking it with
// another colour shows exactly what it reaches.
TEST(Grid, AFillOfAnyWhiteSquareStaysInsideIt) {
  BoardGame test;
  Screen& screen = test.screen();
  // Red bars would be filled over and come back grey, and the last check in the loop would fail.
  erase_cursor(test.game);
  for (int square = 1; square <= square_count; ++square) {
    test.state().current_square = static_cast<std::int16_t>(square);
    locate_square(test.game);
    // For square 1 this is (70,33), the point where its letter starts.
    const Point start{double(test.state().anchor_x + 1), double(test.state().anchor_y - 2)};
    const auto before = testing::snapshot(screen);
    screen.flood_fill(start, 9, 0);
    const auto changed = testing::changed_pixels(before, screen);
    // A fill that did nothing would pass the check of the pixels below without proving anything.
    ASSERT_FALSE(changed.empty()) << "square " << square;
    const testing::CellInside inside = testing::square_inside(square);
    for (const auto& pixel : changed) {
      ASSERT_TRUE(inside.contains(pixel.x, pixel.y))
          << "square " << square << " reached " << pixel.x << "," << pixel.y;
    }
    // Filling with grey again must restore the board exactly, which also shows that the first fill
    // covered nothing but grey.
    screen.flood_fill(start, 7, 0);
    ASSERT_TRUE(testing::changed_pixels(before, screen).empty()) << "square " << square;
  }
}

}  // namespace
}  // namespace vizer
