/*
 * Draws, erases and moves the cursor on a fresh board, then compares pixels and game state with
 * values worked out by hand. The board starts on square 1, whose anchor is (69,35); tests that
 * need another square set current_square themselves. A move ends with red bars at the new square,
 * and the tests that follow a keypress closely call erase_cursor before it.
 */
#include "board/cursor.h"

#include <gtest/gtest.h>

#include "board/grid.h"
#include "board/letters.h"
#include "support/board_fixture.h"
#include "support/board_pixels.h"

namespace vizer {
namespace {

using testing::BoardGame;
using testing::screen_row;

// The two bars at an anchor: 13 pixels from anchor x, on the screen rows of
// anchor y and anchor y + 1.
std::vector<std::pair<int, int>> bar_pixels(int anchor_x, int anchor_y) {
  std::vector<std::pair<int, int>> pixels;
  for (const int y : {screen_row(anchor_y), screen_row(anchor_y + 1)}) {
    // Both ends count: anchor x 69 gives 69 to 81, so the two rows make 26 pixels.
    for (int x = anchor_x; x <= anchor_x + 12; ++x) pixels.emplace_back(x, y);
  }
  return pixels;
}

TEST(Cursor, TwoRedBarsAtTheAnchorAndNothingElse) {
  BoardGame test;
  // Bars already red would not show up as changed when drawn again, so they go before the
  // snapshot.
  erase_cursor(test.game);
  const auto before = testing::snapshot(test.screen());
  draw_cursor(test.game);
  const auto changed = testing::changed_pixels(before, test.screen());
  const auto bars = bar_pixels(69, 35);
  // Equal counts, with every changed pixel found among the bars, mean that no bar pixel is
  // missing.
  ASSERT_EQ(changed.size(), bars.size());
  for (const auto& pixel : changed) {
    EXPECT_EQ(pixel.after, 4);
    EXPECT_NE(std::find(bars.begin(), bars.end(), std::pair{pixel.x, pixel.y}), bars.end())
        << pixel.x << "," << pixel.y;
  }
}

TEST(Cursor, EraseTurnsTheBarsGrey) {
  BoardGame test;
  erase_cursor(test.game);
  for (const auto& [x, y] : bar_pixels(69, 35)) EXPECT_EQ(test.screen().pixel(x, y), 7);
}

TEST(Cursor, AnArrowLeavesTheOldSquareAsItWasWithoutTheBars) {
  BoardGame test;
  Screen& screen = test.screen();
  erase_cursor(test.game);
  letter_key(test.game, 'W');  // an empty square: no erase, no cursor drawn
  const auto without_cursor = testing::snapshot(screen);
  draw_cursor(test.game);

  erase_cursor(test.game);
  move_right(test.game);

  EXPECT_EQ(test.state().current_square, 2);
  const testing::CellInside square_1 = testing::square_inside(1);
  for (int y = square_1.top; y <= square_1.bottom; ++y) {
    for (int x = square_1.left; x <= square_1.right; ++x) {
      // The snapshot is one run of rows, 640 pixels to a row.
      ASSERT_EQ(screen.pixel(x, y), without_cursor[static_cast<std::size_t>(y * 640 + x)])
          << x << "," << y;
    }
  }
  // Square 2 is in column 4, so its anchor x is 24 * 4 - 3 = 93.
  for (const auto& [x, y] : bar_pixels(93, 35)) EXPECT_EQ(screen.pixel(x, y), 4);
  EXPECT_EQ(test.state().entries[1], "W");
}

TEST(Cursor, EachMoveGoesThroughItsTableAndLocatesTheSquare) {
  struct Move {
    void (*routine)(Game&);
    int from, to;
  };
  // All four moves wrap round: two within their row, two within their column.
  const Move moves[] = {
      {move_right, 8, 1}, {move_left, 42, 48}, {move_down, 90, 36}, {move_up, 1, 118}};
  for (const Move& move : moves) {
    BoardGame test;
    test.state().current_square = static_cast<std::int16_t>(move.from);
    // Setting current_square by hand leaves the anchor behind, so it is brought in line before the
    // move.
    locate_square(test.game);
    move.routine(test.game);
    EXPECT_EQ(test.state().current_square, move.to);
    const GridCell cell = square_cells[static_cast<std::size_t>(move.to)];
    EXPECT_EQ(test.state().anchor_x, 24 * cell.column - 3);
    // 6 right of the anchor is the middle of the 13-pixel bar.
    EXPECT_EQ(test.screen().pixel(test.state().anchor_x + 6, screen_row(test.state().anchor_y)), 4);
  }
}

TEST(Cursor, ThirteenRightsInRowThreeEndOneSquareOnTwelveAtTheStart) {
  BoardGame test;
  test.state().current_square = 22;
  // Row 3 holds the 12 squares 19 to 30: press 8 reaches 30, press 9 wraps to 19, press 12 is back
  // on 22.
  for (int press = 1; press <= 13; ++press) {
    erase_cursor(test.game);
    move_right(test.game);
    if (press == 12) {
      EXPECT_EQ(test.state().current_square, 22);
    }
  }
  EXPECT_EQ(test.state().current_square, 23);
}

// Only a damaged progress file could put the cursor off the grid; the keys
// must then neither read nor write past the tables.
TEST(Cursor, ASquareOffTheGridStaysWhereItIsAndTakesNoLetter) {
  // The squares run from 1 to 125, so 0 and 126 lie just outside; -3 would become a huge index
  // once converted to std::size_t.
  for (const int square : {0, 126, -3}) {
    BoardGame test;
    test.state().current_square = static_cast<std::int16_t>(square);
    move_right(test.game);
    move_up(test.game);
    letter_key(test.game, 'A');
    space_key(test.game);
    EXPECT_EQ(test.state().current_square, square);
    for (const std::string& entry : test.state().entries) EXPECT_EQ(entry, "") << square;
  }
}

}  // namespace
}  // namespace vizer
