/*
 * Checks the numbers in the grid's squares in two ways: the numbering rules and the number table
 * against a list counted by hand, and the drawn digits by reading pixels back. The drawing tests
 * set graphics mode first, then draw in colour 0 on a ground of colour 7, so ink and ground can be
 * told apart pixel by pixel. The digit strings are also run singly, to check where they leave the
 * pen.
 */
#include "board/numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "board/digit_glyphs.h"
#include "board/grid.h"
#include "puzzle/grid_map.h"
#include "puzzle/square_numbers.h"
#include "screens/board_frame.h"
#include "support/board_pixels.h"
#include "support/puzzle_facts.h"
#include "support/test_game.h"

namespace vizer {
namespace {

using testing::screen_row;

using testing::numbered_squares;
using testing::NumberedSquare;

// Counts the cells from the given one up to the first black one, stepping (0, 1) for across and
// (1, 0) for down. It has no bounds check, so it relies on is_black being true just past the
// grid's edge.
int word_length(int row, int column, int row_step, int column_step) {
  int length = 0;
  while (!is_black(row + length * row_step, column + length * column_step)) ++length;
  return length;
}

// The grid's numbering, square by square, against the numbers counted by
// hand: which squares carry one, the words they begin and how long those
// run, and the squares the number table draws at.
TEST(SquareNumbers, TheGridNumbersTheFiftySquaresCountedByHand) {
  ASSERT_EQ(square_number_count, static_cast<int>(numbered_squares.size()));
  std::size_t next = 0;
  for (int square = 1; square <= square_count; ++square) {
    const auto [row, column] = square_cells[static_cast<std::size_t>(square)];
    // The list is walked in step with the squares, so it must be in ascending order of square; an
    // entry out of order would make its square look unnumbered here.
    const bool numbered = next < numbered_squares.size() && numbered_squares[next].square == square;
    ASSERT_EQ(is_numbered(row, column), numbered) << "square " << square;
    if (!numbered) continue;
    const NumberedSquare& want = numbered_squares[next++];
    EXPECT_EQ(row, want.row) << "number " << want.number;
    EXPECT_EQ(column, want.column) << "number " << want.number;
    // A square that begins no word in a direction must have length 0 in the list, so this also
    // checks which words begin where.
    EXPECT_EQ(begins_across_word(row, column) ? word_length(row, column, 0, 1) : 0,
              want.across_length)
        << "number " << want.number;
    EXPECT_EQ(begins_down_word(row, column) ? word_length(row, column, 1, 0) : 0, want.down_length)
        << "number " << want.number;
    EXPECT_EQ(square_numbers[static_cast<std::size_t>(want.number - 1)].square, want.square)
        << "number " << want.number;
  }
  // Catches entries left over at the end of the list that no square matched.
  EXPECT_EQ(next, numbered_squares.size());
}

// The board area alone, with nothing but the numbers drawn.
struct NumbersAlone {
  testing::TestGame test;
  NumbersAlone() {
    test.screen().set_mode(Mode::graphics);
    open_board_area(test.game);
  }
};

TEST(SquareNumbers, JoinedRowStringsDrawWhatEachNumberDrawsFromItsOwnStart) {
  NumbersAlone joined;
  draw_numbers(joined.test.game);

  NumbersAlone separate;
  Screen& screen = separate.test.screen();
  for (int number = 1; number <= square_number_count; ++number) {
    const SquareNumber& placed = square_numbers[static_cast<std::size_t>(number - 1)];
    // The colour is set once and the digits follow without moving the pen between them: 12 becomes
    // "c0", the glyph of 1, then the glyph of 2.
    std::string commands = "c0";
    for (const char digit : std::to_string(number)) {
      commands += digit_glyphs[static_cast<std::size_t>(digit - '0')];
    }
    // Plotting puts the pen at the number's start; colour 7 is the ground's own, so the start
    // leaves no mark.
    screen.plot({double(placed.x), double(placed.y)}, 7);
    screen.draw_turtle(commands);
  }
  EXPECT_TRUE(testing::changed_pixels(testing::snapshot(screen), joined.test.screen()).empty());
}

// Each number's ink: starts 1 to 3 pixels right of its square's left line
// (46 on it), ends at most 11 right of it, and sits on its row's baseline.
TEST(SquareNumbers, EachNumberSitsInItsCornerOnItsRowsBaseline) {
  // Heights counted upwards, which screen_row turns into pixel rows. Grid rows count from 1, so
  // entry 0 is only a filler.
  constexpr int baselines[] = {0, 25, 48, 72, 96, 120, 144, 168, 192, 217, 241, 265, 289, 313};
  NumbersAlone alone;
  draw_numbers(alone.test.game);
  const Screen& screen = alone.test.screen();
  for (const NumberedSquare& numbered : numbered_squares) {
    const testing::CellInside inside = testing::cell_inside(numbered.row, numbered.column);
    // The vertical lines stand 24 pixels apart: column 2 has its line at 35, column 10 at 227,
    // which is where 46 starts.
    const int left_line = numbered.column == 1 ? 11 : 24 * numbered.column - 13;
    // Starting values beyond any pixel, so the first ink found replaces all four; a number without
    // ink keeps left at 640 and fails the lead check.
    int left = 640, right = -1, bottom = -1, top = 480;
    // The scan takes in two rows above the square's inside and the left line itself, so ink that
    // strays there is measured too.
    for (int y = inside.top - 2; y <= inside.bottom; ++y) {
      for (int x = left_line; x <= inside.right; ++x) {
        if (screen.pixel(x, y) != 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const int lead = left - left_line;
    if (numbered.number == 46) {
      EXPECT_EQ(lead, 0) << "46 starts on its line";
    } else {
      EXPECT_TRUE(lead >= 1 && lead <= 3) << numbered.number << ": " << lead;
    }
    EXPECT_LE(right - left_line, 11) << numbered.number;
    const int baseline = screen_row(baselines[numbered.row]);
    EXPECT_EQ(bottom, baseline) << numbered.number;
    // Pixel rows count downwards, so a top 6 less than the baseline makes the digits 7 rows tall.
    EXPECT_EQ(top, baseline - 6) << numbered.number;
  }
}

struct FirstDigit {
  int number;
  int x;
};

TEST(SquareNumbers, FirstDigitsOfTheOddlyPlacedNumbers) {
  NumbersAlone alone;
  draw_numbers(alone.test.game);
  const Screen& screen = alone.test.screen();
  // The 4 of each starts with its bar, 3 above the baseline.
  for (const FirstDigit& digit : {FirstDigit{43, 13}, FirstDigit{42, 252}, FirstDigit{46, 227}}) {
    const SquareNumber& placed = square_numbers[static_cast<std::size_t>(digit.number - 1)];
    EXPECT_EQ(placed.x, digit.x);
    const int bar_row = screen_row(placed.y) - 3;
    EXPECT_EQ(screen.pixel(digit.x, bar_row), 0) << digit.number;
    // Ground just left of the bar shows that the digit begins exactly at x, not earlier.
    EXPECT_EQ(screen.pixel(digit.x - 1, bar_row), 7) << digit.number;
  }
}

TEST(SquareNumbers, FortySixMergesIntoItsGridLine) {
  testing::TestGame test;
  test.screen().set_mode(Mode::graphics);
  open_board_area(test.game);
  draw_grid(test.game);
  // Drawn after the grid, so a start plotted in colour 7 on the line would show as a gap in it.
  draw_numbers(test.game);
  const int bar_row = screen_row(265) - 3;
  // The bar covers 227 to 231; its first pixel falls on the grid line, which has the same colour.
  for (int x = 227; x <= 231; ++x) EXPECT_EQ(test.screen().pixel(x, bar_row), 0) << x;
  EXPECT_EQ(test.screen().pixel(232, bar_row), 7);
  // Its start plot never touched the line: the line is whole on that row.
  EXPECT_EQ(test.screen().pixel(227, screen_row(265)), 0);
}

TEST(DigitGlyphs, EachLeavesThePenWhereTheNextDigitBegins) {
  testing::TestGame test;
  Screen& screen = test.screen();
  screen.set_mode(Mode::graphics);
  for (int digit = 0; digit <= 9; ++digit) {
    // Each digit starts afresh from the same point, so its advance is measured alone. Joined
    // strings depend on this: in 12, the 2 begins digit_advances[1] to the right of the 1, at the
    // same height.
    screen.plot({100, 100}, 7);
    screen.draw_turtle(digit_glyphs[static_cast<std::size_t>(digit)]);
    EXPECT_EQ(screen.pen_x(), 100 + digit_advances[static_cast<std::size_t>(digit)]) << digit;
    EXPECT_EQ(screen.pen_y(), 100) << digit;
  }
}

}  // namespace
}  // namespace vizer
