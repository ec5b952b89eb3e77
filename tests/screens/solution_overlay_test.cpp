#include "screens/solution_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keystroke.h"
#include "puzzle/grid_map.h"
#include "puzzle/solution_rows.h"
#include "support/board_pixels.h"
#include "support/test_game.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::cell_origin;
using testing::cell_shows;
using testing::cells_show;
using testing::TestGame;
using Wait = WaitFor;

constexpr int yellow = 14;
constexpr int grey = 7;
constexpr int red = 4;
constexpr int first_table_row = 6;  // text row of solution row 1
constexpr int table_column = 52;    // text column of a row's first character

using Pixels = std::vector<std::uint8_t>;
using testing::snapshot;

bool cell_has_colour(const Screen& screen, int row, int column, int colour) {
  const auto origin = cell_origin(row, column);
  for (int dy = 0; dy < Screen::cell_height; ++dy) {
    for (int dx = 0; dx < Screen::cell_width; ++dx) {
      if (screen.pixel(origin.x + dx, origin.y + dy) == colour) return true;
    }
  }
  return false;
}

// The rows of a cell that the "0" glyph uses are all grey.
bool cell_is_grey(const Screen& screen, int row, int column) {
  const auto origin = cell_origin(row, column);
  for (int dy = 2; dy <= 12; ++dy) {
    for (int dx = 0; dx < Screen::cell_width; ++dx) {
      if (screen.pixel(origin.x + dx, origin.y + dy) != grey) return false;
    }
  }
  return true;
}

void expect_same_state(const PlayState& a, const PlayState& b) {
  EXPECT_EQ(a.current_square, b.current_square);
  EXPECT_EQ(a.anchor_x, b.anchor_x);
  EXPECT_EQ(a.anchor_y, b.anchor_y);
  EXPECT_EQ(a.across_active, b.across_active);
  EXPECT_EQ(a.down_active, b.down_active);
  EXPECT_EQ(a.across_index, b.across_index);
  EXPECT_EQ(a.down_index, b.down_index);
  EXPECT_EQ(a.across_number, b.across_number);
  EXPECT_EQ(a.down_number, b.down_number);
  EXPECT_EQ(a.entries, b.entries);
  EXPECT_EQ(a.last_error, b.last_error);
}

// A board with letters, a moved cursor and stepped clues, so that "unchanged"
// has something to keep.
void play_into_a_used_board(TestGame& t) {
  t.host.type(" AB");
  t.host.press_extended(80);
  t.host.type("C+]-");
}

TEST(SolutionOverlay, ShowsTheLettersAndMasksEveryBlackCell) {
  TestGame t;
  play_into_a_used_board(t);
  t.host.type("\\");
  t.host.then_check([&] {
    const Screen& screen = t.screen();
    for (int r = 1; r <= grid_size; ++r) {
      const std::string_view row = solution_rows[static_cast<std::size_t>(r - 1)];
      const int text_row = first_table_row + r - 1;
      // No "0" shows anywhere, the separators of rows 1 and 13 included.
      for (std::size_t i = 0; i < row.size(); ++i) {
        const int column = table_column + static_cast<int>(i);
        if (row[i] == '0') {
          EXPECT_FALSE(cell_has_colour(screen, text_row, column, yellow))
              << "row " << text_row << " column " << column;
        }
      }
      for (int k = 1; k <= grid_size; ++k) {
        const int column = table_column + 2 * k - 1;
        if (is_black(r, k)) {
          EXPECT_TRUE(cell_is_grey(screen, text_row, column)) << "cell " << r << "," << k;
        } else {
          // The two bottom pixel rows may carry a red rule or the edge of a
          // neighbouring mask's outline; the letter lies above them.
          const auto letter = static_cast<std::uint8_t>(row[static_cast<std::size_t>(2 * k - 1)]);
          EXPECT_TRUE(cell_shows(screen, text_row, column, letter, yellow, 14))
              << "cell " << r << "," << k;
          EXPECT_FALSE(cell_is_grey(screen, text_row, column)) << "cell " << r << "," << k;
        }
      }
    }
    EXPECT_TRUE(cells_show(screen, 20, 56, " Press Any Key.... ", red));
    EXPECT_EQ(t.host.waits.back(), Wait::key);
  });
  t.host.type("x");
  t.play();
}

// Between two white cells the red rule shows; between two black cells the
// mask covers it, so each grey group is one solid shape.
TEST(SolutionOverlay, RulesShowBetweenLettersAndAreCoveredBetweenBlackCells) {
  TestGame t;
  t.host.type(" \\");
  t.host.then_check([&] {
    const Screen& screen = t.screen();
    auto expect_between = [&](int r1, int k1, int r2, int k2, int x, int y) {
      if (is_black(r1, k1) != is_black(r2, k2)) return;
      EXPECT_EQ(screen.pixel(x, y), is_black(r1, k1) ? grey : red)
          << "between cells " << r1 << "," << k1 << " and " << r2 << "," << k2;
    };
    for (int r = 1; r <= grid_size; ++r) {
      for (int k = 1; k <= grid_size; ++k) {
        const auto cell = cell_origin(first_table_row + r - 1, table_column + 2 * k - 1);
        // The vertical rule fills the separator column's pixel column 411 + 16k.
        if (k < grid_size) expect_between(r, k, r, k + 1, 411 + 16 * k, cell.y + 7);
        // The horizontal rule is the bottom pixel row of the upper cell's text row.
        if (r < grid_size) expect_between(r, k, r + 1, k, cell.x + 3, cell.y + 15);
      }
    }
  });
  t.host.type("x");
  t.play();
}

TEST(SolutionOverlay, ShowsTheSameTwiceAndLeavesTheBoardAsItWas) {
  TestGame t;
  Pixels before, first, after, second;
  PlayState state_before;
  play_into_a_used_board(t);
  t.host.then_check([&] {
    before = snapshot(t.screen());
    state_before = t.state();
  });
  t.host.type("\\");
  t.host.then_check([&] { first = snapshot(t.screen()); });
  t.host.type("x");
  t.host.then_check([&] { after = snapshot(t.screen()); });
  t.host.type("/");
  t.host.then_check([&] { second = snapshot(t.screen()); });
  t.host.type("x");
  t.play();

  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, before);
  EXPECT_TRUE(first == second) << "the second showing differs from the first";
  EXPECT_TRUE(after == before) << "the screen after the overlay differs from before it";
  EXPECT_TRUE(snapshot(t.screen()) == before);
  expect_same_state(t.state(), state_before);
  EXPECT_EQ(t.screen().text_colour(), yellow);
}

struct EndingKey {
  const char* name;
  std::string key;
};

class OverlayEndingKey : public ::testing::TestWithParam<EndingKey> {};

// Whatever key ends the overlay is used up by it: an arrow does not move the
// cursor afterwards and Esc does not lead to the save prompt.
TEST_P(OverlayEndingKey, IsUsedUpByTheOverlay) {
  TestGame t;
  Pixels before;
  PlayState state_before;
  play_into_a_used_board(t);
  t.host.then_check([&] {
    before = snapshot(t.screen());
    state_before = t.state();
  });
  t.host.type("/");
  t.host.press(GetParam().key);
  bool back_in_play = false;
  t.host.then_check([&] { back_in_play = t.host.waits.back() == Wait::poll; });
  EXPECT_FALSE(t.play().has_value());
  EXPECT_TRUE(back_in_play);
  EXPECT_TRUE(snapshot(t.screen()) == before);
  expect_same_state(t.state(), state_before);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OverlayEndingKey,
    ::testing::Values(EndingKey{"Letter", "q"}, EndingKey{"Esc", "\x1b"},
                      EndingKey{"Right", keystroke::cursor_key(keystroke::CursorKey::right)},
                      EndingKey{"Up", keystroke::cursor_key(keystroke::CursorKey::up)},
                      EndingKey{"Backslash", "\\"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vizer
