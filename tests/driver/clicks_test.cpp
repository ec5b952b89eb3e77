// A click during play: on a white square it moves the cursor there, giving
// the very picture (and the screen reader's words) the arrows give; on a clue box it acts as "[" or
// "+"; anywhere else, nothing.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "board/move_tables.h"
#include "board/square_at.h"
#include "clues/clue_boxes.h"
#include "driver/key_loop.h"
#include "host/keystroke.h"
#include "support/board_fixture.h"

namespace vizer {
namespace {

using keystroke::cursor_key;
using keystroke::CursorKey;
using testing::BoardGame;

// The screen columns or rows that the grid's lines and frames cover, read off
// the drawn board rather than from the code under test: a line runs all the
// way across the grid's inside, which no black cell or number does.
struct GridLines {
  std::vector<int> columns;  // ascending: the frame's two, the lines, the frame's two
  std::vector<int> rows;
};

GridLines lines_of(const Screen& screen) {
  constexpr int left = 12, right = 323, top = 73, bottom = 346;  // the inner frame
  GridLines lines;
  for (int x = left - 1; x <= right + 1; ++x) {
    bool line = true;
    for (int y = top; y <= bottom && line; ++y) line = screen.pixel(x, y) == 0;
    if (line) lines.columns.push_back(x);
  }
  for (int y = top - 1; y <= bottom + 1; ++y) {
    bool line = true;
    for (int x = left; x <= right && line; ++x) line = screen.pixel(x, y) == 0;
    if (line) lines.rows.push_back(y);
  }
  return lines;
}

// The row or column (1..13) whose inside holds `at`, between two lines that
// are not side by side (the frame's two are); 0 on a line or outside.
int cell_between(const std::vector<int>& lines, int at) {
  int cell = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i + 1] == lines[i] + 1) continue;
    ++cell;
    if (at > lines[i] && at < lines[i + 1]) return cell;
  }
  return 0;
}

TEST(SquareAt, EveryPixelOfTheGridBelongsToTheSquareBetweenItsLines) {
  BoardGame test;
  const GridLines lines = lines_of(test.screen());
  // Two frames of two pixels, twelve lines between them.
  ASSERT_EQ(lines.columns.size(), 16u);
  ASSERT_EQ(lines.rows.size(), 16u);
  for (int y = 60; y < 360; ++y) {
    for (int x = 0; x < 340; ++x) {
      const int row = cell_between(lines.rows, y);
      const int column = cell_between(lines.columns, x);
      const int expected = row == 0 || column == 0 ? 0 : square_index_at(row, column);
      ASSERT_EQ(square_at(test.screen(), Click{x, y}), expected) << x << ", " << y;
    }
  }
}

// The shortest run of arrow keys from one square to another.
std::vector<std::string> arrows_to(int square, int from_square = 1) {
  struct Way {
    const MoveTable& table;
    CursorKey key;
  };
  const std::vector<Way> ways = {{move_right_table, CursorKey::right},
                                 {move_left_table, CursorKey::left},
                                 {move_down_table, CursorKey::down},
                                 {move_up_table, CursorKey::up}};
  std::vector<std::vector<std::string>> keys_to(square_count + 1);
  std::vector<bool> reached(square_count + 1, false);
  std::deque<int> next = {from_square};
  reached[static_cast<std::size_t>(from_square)] = true;
  while (!next.empty()) {
    const int from = next.front();
    next.pop_front();
    for (const Way& way : ways) {
      const int to = way.table[static_cast<std::size_t>(from)];
      if (reached[static_cast<std::size_t>(to)]) continue;
      reached[static_cast<std::size_t>(to)] = true;
      keys_to[static_cast<std::size_t>(to)] = keys_to[static_cast<std::size_t>(from)];
      keys_to[static_cast<std::size_t>(to)].push_back(cursor_key(way.key));
      next.push_back(to);
    }
  }
  return keys_to[static_cast<std::size_t>(square)];
}

// The middle of a square's inside, from the lines on the screen.
Click middle_of(const GridLines& lines, int square) {
  const GridCell cell = square_cells[static_cast<std::size_t>(square)];
  auto middle = [](const std::vector<int>& at, int n) {
    // Lines 0 and 1 are the frame's; line n + 1 is the one after cell n.
    return (at[static_cast<std::size_t>(n)] + at[static_cast<std::size_t>(n + 1)]) / 2 + 1;
  };
  return {middle(lines.columns, cell.column), middle(lines.rows, cell.row)};
}

TEST(Clicks, OnEverySquareGiveThePictureOfTheArrowsThatReachIt) {
  BoardGame reference;
  const GridLines lines = lines_of(reference.screen());
  for (int square = 1; square <= square_count; ++square) {
    BoardGame clicked;
    dispatch_click(clicked.game, middle_of(lines, square));
    BoardGame arrowed;
    for (const std::string& key : arrows_to(square)) dispatch_key(arrowed.game, key);
    ASSERT_EQ(arrowed.state().current_square, square);
    EXPECT_EQ(clicked.state().current_square, square);
    EXPECT_EQ(clicked.state().anchor_x, arrowed.state().anchor_x) << square;
    EXPECT_EQ(clicked.state().anchor_y, arrowed.state().anchor_y) << square;
    ASSERT_TRUE(std::ranges::equal(clicked.screen().pixels(), arrowed.screen().pixels()))
        << "square " << square;
    // And a screen reader is told where the cursor now is, as after the
    // arrows, and the click says the square's place: square 1 is where the
    // cursor starts, and square 2, the next along its row, says only what
    // it holds, as Right does.
    if (square == 1) continue;
    ASSERT_FALSE(clicked.host.said.empty()) << square;
    EXPECT_EQ(clicked.host.said.back().summary, arrowed.host.said.back().summary) << square;
    const GridCell cell = square_cells[static_cast<std::size_t>(square)];
    const std::string place =
        "Row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column) + ",";
    if (square == 2) continue;
    EXPECT_NE(clicked.host.said.back().text.find(place), std::string::npos) << square;
  }
}

// Through the key loop, in the order given, with letters between clicks.
TEST(Clicks, ComeInOrderWithTheKeysAroundThem) {
  BoardGame reference;
  const GridLines lines = lines_of(reference.screen());
  testing::TestGame clicked;
  clicked.host.type(" ");
  clicked.host.click(middle_of(lines, 60).x, middle_of(lines, 60).y);
  clicked.host.type("q");
  clicked.host.click(middle_of(lines, 125).x, middle_of(lines, 125).y);
  clicked.host.type("z");
  clicked.play();
  testing::TestGame keyed;
  keyed.host.type(" ");
  for (const std::string& key : arrows_to(60)) keyed.host.press(key);
  keyed.host.type("q");
  for (const std::string& key : arrows_to(125, 60)) keyed.host.press(key);
  keyed.host.type("z");
  keyed.play();
  EXPECT_EQ(clicked.state().entries[60], "Q");
  EXPECT_EQ(clicked.state().entries[125], "Z");
  EXPECT_EQ(clicked.state().current_square, 125);
  EXPECT_TRUE(std::ranges::equal(clicked.screen().pixels(), keyed.screen().pixels()));
}

struct BoxCase {
  const char* name;
  Click at;
  ClueBox box;
};

class ClueBoxAt : public ::testing::TestWithParam<BoxCase> {};

// Each box from its left bar (text column 3) to its right one (column 40),
// over its three text rows: 23 to 25 for Across, 27 to 29 for Down.
TEST_P(ClueBoxAt, FindsTheBoxWhoseFrameHoldsThePixel) {
  EXPECT_EQ(clue_box_at(GetParam().at), GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(Pixels, ClueBoxAt,
                         ::testing::Values(BoxCase{"AcrossTopLeft", {16, 352}, ClueBox::across},
                                           BoxCase{
                                               "AcrossBottomRight", {319, 399}, ClueBox::across},
                                           BoxCase{"LeftOfAcross", {15, 370}, ClueBox::none},
                                           BoxCase{"RightOfAcross", {320, 370}, ClueBox::none},
                                           BoxCase{"AboveAcross", {100, 351}, ClueBox::none},
                                           BoxCase{"BetweenTheBoxes", {100, 400}, ClueBox::none},
                                           BoxCase{"DownTopLeft", {16, 416}, ClueBox::down},
                                           BoxCase{"DownBottomRight", {319, 463}, ClueBox::down},
                                           BoxCase{"BelowDown", {100, 464}, ClueBox::none},
                                           BoxCase{"HelpPanel", {400, 380}, ClueBox::none},
                                           BoxCase{"Grid", {100, 100}, ClueBox::none}),
                         [](const auto& test) { return std::string(test.param.name); });

struct ClueClickCase {
  const char* name;
  std::vector<std::string> keys_before;  // to set the clue boxes up
  Click click;
  std::string same_as;
};

class ClueBoxClicks : public ::testing::TestWithParam<ClueClickCase> {};

TEST_P(ClueBoxClicks, ActAsTheirKey) {
  const ClueClickCase& c = GetParam();
  BoardGame clicked;
  BoardGame keyed;
  for (const std::string& key : c.keys_before) {
    dispatch_key(clicked.game, key);
    dispatch_key(keyed.game, key);
  }
  dispatch_click(clicked.game, c.click);
  dispatch_key(keyed.game, c.same_as);
  EXPECT_EQ(clicked.state().across_active, keyed.state().across_active);
  EXPECT_EQ(clicked.state().across_index, keyed.state().across_index);
  EXPECT_EQ(clicked.state().down_index, keyed.state().down_index);
  EXPECT_TRUE(std::ranges::equal(clicked.screen().pixels(), keyed.screen().pixels()));
}

constexpr Click across_box{200, 380};
constexpr Click down_box{24, 420};

INSTANTIATE_TEST_SUITE_P(
    Boxes, ClueBoxClicks,
    ::testing::Values(ClueClickCase{"ActiveAcrossShowsTheNextClue", {}, across_box, "+"},
                      ClueClickCase{"InactiveDownMakesDownActive", {}, down_box, "["},
                      ClueClickCase{"ActiveDownShowsTheNextClue", {"]", "+"}, down_box, "+"},
                      ClueClickCase{"InactiveAcrossMakesAcrossActive", {"]"}, across_box, "]"},
                      ClueClickCase{"LastAcrossClueWrapsToTheFirst",
                                    std::vector<std::string>(28, "+"), across_box, "+"}),
    [](const auto& test) { return std::string(test.param.name); });

// Outside the squares and the boxes: the frame, a line, a black cell, the
// header, the message panel, the help panel.
TEST(Clicks, ElsewhereChangeNothing) {
  BoardGame reference;
  const GridLines lines = lines_of(reference.screen());
  const std::vector<Click> elsewhere = {{11, 200},
                                        {lines.columns[2], 200},
                                        {200, lines.rows[5]},
                                        {14, 76},
                                        {300, 20},
                                        {500, 200},
                                        {500, 380},
                                        {639, 479}};
  BoardGame test;
  dispatch_key(test.game, cursor_key(CursorKey::right));
  const std::vector<std::uint8_t> before(test.screen().pixels().begin(),
                                         test.screen().pixels().end());
  const PlayState state_before = test.state();
  for (const Click& click : elsewhere) dispatch_click(test.game, click);
  EXPECT_TRUE(std::ranges::equal(test.screen().pixels(), before));
  EXPECT_EQ(test.state().current_square, state_before.current_square);
  EXPECT_EQ(test.state().across_index, state_before.across_index);
  EXPECT_EQ(test.state().across_active, state_before.across_active);
}

}  // namespace
}  // namespace vizer
