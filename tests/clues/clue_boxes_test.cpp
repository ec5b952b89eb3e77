/*
 * Plays scripted keys through a whole game and then compares the screen cells and the play state
 * with the clue lists. The parameterised cases check where stepping and switching direction lead.
 * The plain tests look at the drawing itself: blanks after a long text, keys that must not touch
 * the boxes, and pixels outside the compartments. In those plain tests the script is queued first,
 * with checks placed between keys, and runs when play() is called, so a snapshot is filled only
 * after that call.
 */
#include "clues/clue_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/clue_numbers.h"
#include "puzzle/clue_texts.h"
#include "support/test_game.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::cells_show;
using testing::TestGame;

// Text rows and columns count from 1 here, as on a text screen; the pixel code below subtracts 1
// to get offsets.
constexpr int across_row = 24;
constexpr int down_row = 28;
// The active direction's box is drawn in yellow and the other one in dark grey.
constexpr int yellow = 14;
constexpr int dark_grey = 8;

// Right-aligns a clue number in two columns, so 7 becomes " 7" and 12 stays "12". The leading
// blank is checked too, and a digit left there by an earlier two-digit number would fail.
std::string number2(int n) {
  return (n < 10 ? " " : "") + std::to_string(n);
}

// The box's number compartment and its whole 32-column text field: a shorter
// text must leave blanks behind it.
::testing::AssertionResult box_shows(const Screen& screen, int row, int number,
                                     const std::string& text, int colour) {
  // The number is checked first and its failure returned at once, so the message tells which of
  // the two compartments is wrong.
  auto number_shown = cells_show(screen, row, 4, number2(number), colour);
  if (!number_shown) return number_shown;
  std::string field = text;
  // Pads with blanks up to column 39, the last one of the field (8 + 32 - 1). A text of more than
  // 32 characters would be cut to what the field can hold.
  field.resize(32, ' ');
  return cells_show(screen, row, 8, field, colour);
}

// Keys to play and the list positions they must lead to. Positions count from 1 in both
// directions, and across_active false means that down is active.
struct KeysCase {
  const char* name;
  const char* keys;
  int across_index;
  int down_index;
  bool across_active;
};

class ClueKeys : public ::testing::TestWithParam<KeysCase> {};

// Checks the state and the screen separately, so that a right position with a stale drawing fails
// as well. Both boxes are compared in every case, because a switch of direction must recolour the
// box it leaves as well as the one it enters.
TEST_P(ClueKeys, ShowTheListPositionsInTheirColours) {
  const KeysCase& c = GetParam();
  TestGame t;
  t.play_keys(c.keys);
  const PlayState& s = t.state();
  EXPECT_EQ(s.across_index, c.across_index);
  EXPECT_EQ(s.down_index, c.down_index);
  EXPECT_EQ(s.across_active, c.across_active ? 1 : 0);
  EXPECT_EQ(s.down_active, c.across_active ? 0 : 1);
  const int across = across_clue_numbers[static_cast<std::size_t>(c.across_index)];
  const int down = down_clue_numbers[static_cast<std::size_t>(c.down_index)];
  EXPECT_EQ(s.across_number, across);
  EXPECT_EQ(s.down_number, down);
  EXPECT_TRUE(box_shows(t.screen(), across_row, across,
                        across_clues()[static_cast<std::size_t>(c.across_index)],
                        c.across_active ? yellow : dark_grey));
  EXPECT_TRUE(box_shows(t.screen(), down_row, down,
                        down_clues()[static_cast<std::size_t>(c.down_index)],
                        c.across_active ? dark_grey : yellow));
  // The current text colour must end up yellow even when one of the boxes has been drawn in dark
  // grey.
  EXPECT_EQ(t.screen().text_colour(), yellow);
}

// Both lists start at position 1 and wrap at 29: "-" goes from 1 to 29, and "-+" comes back to 1.
// Either bracket switches direction, and each direction keeps its own position. In "++]++[" across
// moves to 3, down moves to 3, and the last bracket returns to across, still at 3.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ClueKeys,
    ::testing::Values(KeysCase{"AtStart", "", 1, 1, true}, KeysCase{"PlusSteps", "+", 2, 1, true},
                      KeysCase{"MinusWrapsToClue50", "-", 29, 1, true},
                      KeysCase{"PlusWrapsFromClue50", "-+", 1, 1, true},
                      KeysCase{"MinusOnDownShowsClue46", "]-", 1, 29, false},
                      KeysCase{"PlusWrapsOnDown", "]-+", 1, 1, false},
                      KeysCase{"ToggleBackShowsAcrossAgain", "]++[", 1, 3, true},
                      KeysCase{"ToggleBackKeepsAcrossPosition", "++]++[", 3, 3, true},
                      KeysCase{"ToggleAgainKeepsDownPosition", "]++[]", 1, 3, false},
                      KeysCase{"OpenAndCloseBracketsAlike", "[", 1, 1, false},
                      KeysCase{"MinusStepsBack", "+++-", 3, 1, true}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Steps from a text to the next, much shorter one (Across 16 is the one long
// text): the rest of the field must be blanked.
TEST(ClueBoxes, LongTextThenShortLeavesNoRemnant) {
  const auto& texts = across_clues();
  auto length = [&](int i) { return static_cast<int>(texts[static_cast<std::size_t>(i)].size()); };
  // The next position, wrapping from the last one to 1, since i % n is 0 when i equals n.
  auto after = [](int i) { return i % clues_per_direction + 1; };
  int from = 1;
  for (int i = 1; i <= clues_per_direction; ++i) {
    // Looks for the step that loses the most characters, as it leaves the most to blank. The
    // strict comparison keeps the first of equal steps.
    if (length(i) - length(after(i)) > length(from) - length(after(from))) from = i;
  }
  const int next = after(from);
  // Without a real drop in length the test would pass without proving anything.
  ASSERT_LT(length(next), length(from));

  TestGame t;
  t.host.type(" ");
  // The list starts at position 1, so from - 1 steps reach the long text; the string is empty if
  // that is position 1 itself.
  t.host.type(std::string(static_cast<std::size_t>(from - 1), '+'));
  // Runs between the keys, while the long text is on the screen. It proves that there was
  // something to blank before the last "+" is played.
  t.host.then_check([&] {
    EXPECT_TRUE(box_shows(t.screen(), across_row, across_clue_numbers[from],
                          texts[static_cast<std::size_t>(from)], yellow));
  });
  t.host.type("+");
  t.play();
  EXPECT_TRUE(box_shows(t.screen(), across_row, across_clue_numbers[next],
                        texts[static_cast<std::size_t>(next)], yellow));
}

// Copies the area row by row from the top left, 41 cells wide. The last test computes its indexes
// from this order, so the two must change together.
std::vector<std::uint8_t> box_pixels(const Screen& screen) {
  // Text rows 23 to 29, columns 1 to 41: both boxes with their frames.
  std::vector<std::uint8_t> pixels;
  for (int y = 22 * Screen::cell_height; y < 29 * Screen::cell_height; ++y) {
    for (int x = 0; x < 41 * Screen::cell_width; ++x) pixels.push_back(screen.pixel(x, y));
  }
  return pixels;
}

TEST(ClueBoxes, ArrowsLettersAndSpaceLeaveTheBoxesAlone) {
  TestGame t;
  std::vector<std::uint8_t> before;
  // Leaves both positions away from the start: across goes 1, 2, 3, then the bracket switches to
  // down, where "-" wraps from 1 to 29. A reset or a stray step by the later keys would therefore
  // show.
  t.host.type(" ++]-");
  t.host.then_check([&] { before = box_pixels(t.screen()); });
  for (int scan : {72, 80, 77, 75, 77}) t.host.press_extended(scan);
  t.host.type("QZ a");
  t.play();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(box_pixels(t.screen()), before);
  EXPECT_EQ(t.state().across_index, 3);
  EXPECT_EQ(t.state().down_index, 29);
  EXPECT_EQ(t.state().down_active, 1);
}

// The frame around the middle rows belongs to the help panel: the boxes write
// only their two compartments.
TEST(ClueBoxes, WriteOnlyTheirCompartments) {
  TestGame t;
  std::vector<std::uint8_t> before;
  t.host.type(" ");
  t.host.then_check([&] { before = box_pixels(t.screen()); });
  // Redraws in both directions: across steps to 2, down wraps to 29 and back to 1, and the last
  // bracket makes across active again.
  t.host.type("+]-+[");
  t.play();
  // An empty snapshot would mean that the queued check never ran, and the loops below would then
  // read past its end.
  ASSERT_FALSE(before.empty());
  const std::vector<std::uint8_t> after = box_pixels(t.screen());
  const int width = 41 * Screen::cell_width;
  for (int row = 23; row <= 29; ++row) {
    for (int column = 1; column <= 41; ++column) {
      // Columns 4 and 5 hold the number and 8 to 39 the text. Columns 6 and 7 between them, and
      // the rows around the two boxes, must stay as they were.
      const bool compartment = (row == across_row || row == down_row) &&
                               ((column >= 4 && column <= 5) || (column >= 8 && column <= 39));
      if (compartment) continue;
      for (int dy = 0; dy < Screen::cell_height; ++dy) {
        for (int dx = 0; dx < Screen::cell_width; ++dx) {
          // Inverts the order of box_pixels: whole pixel lines above this one times the width,
          // plus the pixels to its left. Row 23, column 1 is the snapshot's origin.
          const auto i = static_cast<std::size_t>(((row - 23) * Screen::cell_height + dy) * width +
                                                  (column - 1) * Screen::cell_width + dx);
          // Stops at the first changed pixel, since one wrongly drawn cell would otherwise report
          // each of its pixels.
          ASSERT_EQ(after[i], before[i]) << "row " << row << " column " << column;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vizer
