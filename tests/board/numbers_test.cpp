#include "board/numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "board/digit_glyphs.h"
#include "board/grid.h"
#include "puzzle/grid_map.h"
#include "puzzle/square_numbers.h"
#include "screens/board_frame.h"
#include "support/board_pixels.h"
#include "support/test_game.h"

namespace vizer {
namespace {

using testing::screen_row;

struct NumberedSquare {
  int number, row, column, square, across_length, down_length;
};

// clang-format off
constexpr NumberedSquare numbered_squares[] = {
    {1, 1, 3, 1, 4, 6},     {2, 1, 4, 2, 0, 3},     {3, 1, 5, 3, 0, 4},     {4, 1, 6, 4, 0, 4},
    {5, 1, 8, 5, 4, 4},     {6, 1, 9, 6, 0, 4},     {7, 1, 10, 7, 0, 3},    {8, 1, 11, 8, 0, 6},
    {9, 2, 2, 9, 5, 5},     {10, 2, 8, 14, 5, 0},   {11, 2, 12, 18, 0, 5},  {12, 3, 1, 19, 6, 4},
    {13, 3, 8, 25, 6, 0},   {14, 3, 13, 30, 0, 4},  {15, 4, 1, 31, 3, 0},   {16, 4, 5, 34, 5, 0},
    {17, 4, 7, 36, 0, 7},   {18, 4, 11, 39, 3, 0},  {19, 5, 1, 42, 3, 0},   {20, 5, 11, 46, 3, 0},
    {21, 6, 1, 49, 4, 0},   {22, 6, 4, 52, 0, 3},   {23, 6, 6, 53, 3, 3},   {24, 6, 8, 55, 0, 3},
    {25, 6, 10, 56, 4, 3},  {26, 7, 4, 60, 7, 0},   {27, 8, 1, 67, 4, 4},   {28, 8, 2, 68, 0, 5},
    {29, 8, 3, 69, 0, 6},   {30, 8, 6, 71, 3, 0},   {31, 8, 10, 74, 4, 0},  {32, 8, 11, 75, 0, 6},
    {33, 8, 12, 76, 0, 5},  {34, 8, 13, 77, 0, 4},  {35, 9, 1, 78, 3, 0},   {36, 9, 11, 82, 3, 0},
    {37, 10, 1, 85, 3, 0},  {38, 10, 5, 88, 5, 4},  {39, 10, 6, 89, 0, 4},  {40, 10, 8, 91, 0, 4},
    {41, 10, 9, 92, 0, 4},  {42, 10, 11, 93, 3, 0}, {43, 11, 1, 96, 6, 0},  {44, 11, 4, 99, 0, 3},
    {45, 11, 8, 102, 6, 0}, {46, 11, 10, 104, 0, 3}, {47, 12, 2, 108, 5, 0}, {48, 12, 8, 113, 5, 0},
    {49, 13, 3, 118, 4, 0}, {50, 13, 8, 122, 4, 0},
};
// clang-format on

int word_length(int row, int column, int row_step, int column_step) {
  int length = 0;
  while (!is_black(row + length * row_step, column + length * column_step)) ++length;
  return length;
}

TEST(SquareNumbers, TheNumberingRuleGivesTheTableOfFiftyNumbers) {
  std::vector<NumberedSquare> by_rule;
  for (int square = 1; square <= square_count; ++square) {
    const auto [row, column] = square_cells[static_cast<std::size_t>(square)];
    const bool across = is_black(row, column - 1) && !is_black(row, column + 1);
    const bool down = is_black(row - 1, column) && !is_black(row + 1, column);
    if (!across && !down) continue;
    by_rule.push_back({static_cast<int>(by_rule.size()) + 1, row, column, square,
                       across ? word_length(row, column, 0, 1) : 0,
                       down ? word_length(row, column, 1, 0) : 0});
  }
  ASSERT_EQ(by_rule.size(), std::size(numbered_squares));
  for (std::size_t i = 0; i < by_rule.size(); ++i) {
    const NumberedSquare& want = numbered_squares[i];
    const NumberedSquare& got = by_rule[i];
    EXPECT_EQ(got.square, want.square) << "number " << want.number;
    EXPECT_EQ(got.row, want.row) << "number " << want.number;
    EXPECT_EQ(got.column, want.column) << "number " << want.number;
    EXPECT_EQ(got.across_length, want.across_length) << "number " << want.number;
    EXPECT_EQ(got.down_length, want.down_length) << "number " << want.number;
    EXPECT_EQ(square_numbers[i].square, want.square) << "number " << want.number;
  }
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
    std::string commands = "c0";
    for (const char digit : std::to_string(number)) {
      commands += digit_glyphs[static_cast<std::size_t>(digit - '0')];
    }
    screen.plot({double(placed.x), double(placed.y)}, 7);
    screen.draw_turtle(commands);
  }
  EXPECT_TRUE(testing::changed_pixels(testing::snapshot(screen), joined.test.screen()).empty());
}

// Each number's ink: starts 1 to 3 pixels right of its square's left line
// (46 on it), ends at most 11 right of it, and sits on its row's baseline.
TEST(SquareNumbers, EachNumberSitsInItsCornerOnItsRowsBaseline) {
  constexpr int baselines[] = {0, 25, 48, 72, 96, 120, 144, 168, 192, 217, 241, 265, 289, 313};
  NumbersAlone alone;
  draw_numbers(alone.test.game);
  const Screen& screen = alone.test.screen();
  for (const NumberedSquare& numbered : numbered_squares) {
    const testing::CellInside inside = testing::cell_inside(numbered.row, numbered.column);
    const int left_line = numbered.column == 1 ? 11 : 24 * numbered.column - 13;
    int left = 640, right = -1, bottom = -1, top = 480;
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
    EXPECT_EQ(screen.pixel(digit.x - 1, bar_row), 7) << digit.number;
  }
}

TEST(SquareNumbers, FortySixMergesIntoItsGridLine) {
  testing::TestGame test;
  test.screen().set_mode(Mode::graphics);
  open_board_area(test.game);
  draw_grid(test.game);
  draw_numbers(test.game);
  const int bar_row = screen_row(265) - 3;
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
    screen.plot({100, 100}, 7);
    screen.draw_turtle(digit_glyphs[static_cast<std::size_t>(digit)]);
    EXPECT_EQ(screen.pen_x(), 100 + digit_advances[static_cast<std::size_t>(digit)]) << digit;
    EXPECT_EQ(screen.pen_y(), 100) << digit;
  }
}

}  // namespace
}  // namespace vizer
