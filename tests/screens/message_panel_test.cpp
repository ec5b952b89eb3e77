/*
 * Checks the message panel pixel by pixel and text cell by text cell on a board that BoardGame has
 * already drawn. The two frame helpers sort a point into frame, inside or outside, and the tests
 * use them to find which colour it must have. One test reads the notice as it first appears,
 * another clears it, and the last one spoils the panel in two ways and compares the redrawn screen
 * with the first snapshot.
 */
#include "screens/message_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/publisher_texts.h"
#include "support/board_fixture.h"
#include "support/board_pixels.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::BoardGame;
using testing::cells_show;

using Pixels = std::vector<std::uint8_t>;
using testing::snapshot;

// The panel on the screen: the outer frame's outline, the inner frame one
// pixel inside it, and everything inside the inner frame.
constexpr int outer_left = 352, outer_right = 630, outer_top = 72, outer_bottom = 347;

bool on_frame(int x, int y) {
  // Inset 0 tests the outline at x 352 and 630, y 72 and 347; inset 1 tests the one at x 353 and
  // 629, y 73 and 346. The in_x and in_y limits keep a point on an edge's extension, such as (352,
  // 400), from counting.
  for (int inset = 0; inset <= 1; ++inset) {
    const bool in_x = x >= outer_left + inset && x <= outer_right - inset;
    const bool in_y = y >= outer_top + inset && y <= outer_bottom - inset;
    if (in_x && (y == outer_top + inset || y == outer_bottom - inset)) return true;
    if (in_y && (x == outer_left + inset || x == outer_right - inset)) return true;
  }
  return false;
}
bool inside_frame(int x, int y) {
  // Accepts x 354 to 628 and y 74 to 345, which shares no pixel with on_frame, so a point that
  // fails both tests lies outside the panel.
  return x > outer_left + 1 && x < outer_right - 1 && y > outer_top + 1 && y < outer_bottom - 1;
}

TEST(MessagePanel, ShowsTheNoticeInsideTheShadeBlockInItsRedFrame) {
  BoardGame test;
  const Screen& screen = test.screen();
  for (int y = outer_top; y <= outer_bottom; ++y) {
    for (int x = outer_left; x <= outer_right; ++x) {
      if (on_frame(x, y)) {
        ASSERT_EQ(screen.pixel(x, y), 4) << x << "," << y;
      }
    }
  }
  const std::string shade(32, '\xB2');
  EXPECT_TRUE(cells_show(screen, 6, 46, shade, 2));
  EXPECT_TRUE(cells_show(screen, 21, 46, shade, 2));
  // The shade is 32 cells wide, columns 46 to 77. Three cells on either side leave columns 49 to
  // 74, the 26-cell text field that the padded strings below fill exactly.
  for (int row = 7; row <= 20; ++row) {
    EXPECT_TRUE(cells_show(screen, row, 46, shade.substr(0, 3), 2)) << row;
    EXPECT_TRUE(cells_show(screen, row, 75, shade.substr(0, 3), 2)) << row;
  }
  EXPECT_TRUE(cells_show(screen, 8, 49, "        ATTENTION         ", 14));
  EXPECT_TRUE(cells_show(screen, 19, 49, "  Shown At End Of Vizer   ", 14));
  // The plain green strips: between frame and block, and column 78.
  EXPECT_EQ(screen.pixel(356, 76), 2);
  EXPECT_EQ(screen.pixel(620, 200), 2);
  EXPECT_EQ(screen.pixel(400, 340), 2);
  EXPECT_EQ(screen.text_colour(), 14);
}

TEST(MessagePanel, NamesThePublisherCentredOnRowsSixteenAndSeventeen) {
  BoardGame test;
  const std::pair<int, std::string_view> rows[] = {{16, publisher::name},
                                                   {17, publisher::mail_address}};
  for (const auto& [row, text] : rows) {
    // Integer division puts the odd blank on the right: 17 characters give 9 / 2 = 4 blanks before
    // and 5 after. The text must not exceed 26 characters, because the unsigned subtraction would
    // wrap.
    const std::size_t left = (26 - text.size()) / 2;
    std::string line(26, ' ');
    line.replace(left, text.size(), text);
    EXPECT_TRUE(cells_show(test.screen(), row, 49, line, 14)) << row;
  }
}

TEST(MessagePanel, ClearingTheNoticeLeavesPlainGreenInAnIntactFrame) {
  BoardGame test;
  Screen& screen = test.screen();
  const Pixels before = snapshot(screen);
  const int text_colour = screen.text_colour();
  clear_message_panel(test.game);
  for (int y = 0; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) {
      if (inside_frame(x, y)) {
        ASSERT_EQ(screen.pixel(x, y), 2) << x << "," << y;
      } else if (on_frame(x, y)) {
        ASSERT_EQ(screen.pixel(x, y), 4) << x << "," << y;
      } else {
        // The snapshot holds the screen row by row, 640 pixels each, so (10, 2) is entry 1290.
        ASSERT_EQ(screen.pixel(x, y), before[static_cast<std::size_t>(y * 640 + x)])
            << x << "," << y;
      }
    }
  }
  EXPECT_EQ(screen.text_colour(), text_colour);
}

// A prompt: cleared panel, its lines printed inside the text field.
void show_a_prompt(Game& game) {
  clear_message_panel(game);
  game.screen.set_text_colour(14);
  // Eleven characters from column 54 end at column 64, so the redraw has leftover letters to cover
  // inside the text field.
  for (int row = 11; row <= 18; ++row) {
    game.screen.locate(row, 54);
    game.screen.print_text("Continue? C", false);
  }
}

TEST(MessagePanel, RedrawnAfterAPromptOrOnGreyItIsTheStartUpPanel) {
  BoardGame test;
  Screen& screen = test.screen();
  const Pixels start_up = snapshot(screen);

  show_a_prompt(test.game);
  draw_message_panel(test.game);
  EXPECT_EQ(snapshot(screen), start_up) << "after a prompt";

  // This box spans the columns inside the frame but starts above the panel, so it wipes the top
  // edge and stops short of the bottom one. The whole screen is compared, so the grey above the
  // panel has to match start-up too.
  screen.fill_box({354, 17}, {628, 326}, 7);
  draw_message_panel(test.game);
  EXPECT_EQ(snapshot(screen), start_up) << "after erasing to grey";
}

}  // namespace
}  // namespace vizer
