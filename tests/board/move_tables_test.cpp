#include "board/move_tables.h"

#include <gtest/gtest.h>

#include "puzzle/grid_map.h"

namespace vizer {
namespace {

// The move rule: step along the row or column, wrapping from one edge to the
// other within it, until a white cell.
int move_by_rule(int square, int row_step, int column_step) {
  int row = square_cells[static_cast<std::size_t>(square)].row;
  int column = square_cells[static_cast<std::size_t>(square)].column;
  do {
    row = (row - 1 + row_step + grid_size) % grid_size + 1;
    column = (column - 1 + column_step + grid_size) % grid_size + 1;
  } while (is_black(row, column));
  return square_index_at(row, column);
}

struct Direction {
  const char* name;
  const MoveTable& table;
  int row_step, column_step;
};

TEST(MoveTables, EveryEntryFollowsTheMoveRule) {
  const Direction directions[] = {{"up", move_up_table, -1, 0},
                                  {"down", move_down_table, 1, 0},
                                  {"right", move_right_table, 0, 1},
                                  {"left", move_left_table, 0, -1}};
  for (const Direction& direction : directions) {
    EXPECT_EQ(direction.table[0], 0) << direction.name;
    for (int square = 1; square <= 125; ++square) {
      EXPECT_EQ(direction.table[static_cast<std::size_t>(square)],
                move_by_rule(square, direction.row_step, direction.column_step))
          << direction.name << " from " << square;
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
