#include "board/move_tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "puzzle/grid_map.h"

namespace vizer {
namespace {

struct RowSquares {
  int first, last;
};

// The square indices of each grid row, as the puzzle lists them: an oracle
// of its own, independent of how the tables are worked out.
constexpr RowSquares row_squares[] = {
    {1, 8},   {9, 18},  {19, 30}, {31, 41},  {42, 48},   {49, 59},   {60, 66},
    {67, 77}, {78, 84}, {85, 95}, {96, 107}, {108, 117}, {118, 125},
};

// Squares are numbered in reading order, so Right is the next index within
// the row, the row's last square going round to its first, and Left the way
// back.
TEST(MoveTables, RightAndLeftStepThroughTheRowsSquareIndices) {
  EXPECT_EQ(move_right_table[0], 0);
  EXPECT_EQ(move_left_table[0], 0);
  for (const RowSquares& row : row_squares) {
    for (int square = row.first; square <= row.last; ++square) {
      const auto from = static_cast<std::size_t>(square);
      EXPECT_EQ(move_right_table[from], square == row.last ? row.first : square + 1) << square;
      EXPECT_EQ(move_left_table[from], square == row.first ? row.last : square - 1) << square;
    }
  }
}

// Down goes to the column's next square by index (the column's first after
// its last), Up the way back: every column's squares, in index order, form
// one ring under Down.
TEST(MoveTables, DownAndUpStepThroughTheColumnsSquaresInIndexOrder) {
  EXPECT_EQ(move_down_table[0], 0);
  EXPECT_EQ(move_up_table[0], 0);
  for (int column = 1; column <= grid_size; ++column) {
    std::vector<int> squares;
    for (int square = 1; square <= square_count; ++square) {
      if (square_cells[static_cast<std::size_t>(square)].column == column)
        squares.push_back(square);
    }
    ASSERT_GE(squares.size(), 7u) << "column " << column;
    for (std::size_t i = 0; i < squares.size(); ++i) {
      const int below = squares[(i + 1) % squares.size()];
      const int above = squares[(i + squares.size() - 1) % squares.size()];
      const auto from = static_cast<std::size_t>(squares[i]);
      EXPECT_EQ(move_down_table[from], below) << "column " << column << " from " << squares[i];
      EXPECT_EQ(move_up_table[from], above) << "column " << column << " from " << squares[i];
    }
  }
}

struct TellingRow {
  int from;
  int right, left, down, up;
};

TEST(MoveTables, TellingRowsAndWraps) {
  // Wraps: 8 right to 1 and 125 right to 118 skip the black corners; 90 down
  // to 36 skips column 7's black rows 11..3; 1 up to 118 and back down.
  const TellingRow rows[] = {
      {1, 2, 8, 10, 118},      {4, 5, 3, 13, 121},      {8, 1, 7, 17, 125},   {9, 10, 18, 20, 108},
      {36, 37, 35, 45, 90},    {42, 43, 48, 49, 31},    {60, 61, 66, 70, 52}, {90, 91, 89, 36, 81},
      {118, 119, 125, 1, 109}, {125, 118, 124, 8, 116},
  };
  for (const TellingRow& row : rows) {
    const auto from = static_cast<std::size_t>(row.from);
    EXPECT_EQ(move_right_table[from], row.right) << row.from;
    EXPECT_EQ(move_left_table[from], row.left) << row.from;
    EXPECT_EQ(move_down_table[from], row.down) << row.from;
    EXPECT_EQ(move_up_table[from], row.up) << row.from;
  }
}

}  // namespace
}  // namespace vizer
