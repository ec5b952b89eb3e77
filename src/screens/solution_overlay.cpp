#include "screens/solution_overlay.h"

#include <array>
#include <string_view>

#include "display/colours.h"
#include "puzzle/solution_masks.h"
#include "puzzle/solution_rows.h"
#include "screens/message_panel.h"
#include "speech/speech.h"

namespace vizer {
namespace {

constexpr int rule_colour = colour::red;
constexpr int mask_colour = colour::board_background;
constexpr int first_table_row = 6;  // text row of solution row 1
constexpr int table_column = 52;

// The table's rules fall on cell boundaries: the vertical ones in the
// separator columns, the horizontal ones on the bottom pixel row of each text
// row, whose logical y values the squeezed board window makes uneven.
constexpr std::array<int, 12> horizontal_rule_ys{41,  59,  78,  96,  114, 132,
                                                 150, 169, 187, 205, 224, 242};
constexpr int first_vertical_rule_x = 427;
constexpr int vertical_rule_step = 16;

constexpr std::string_view press_any_key = " Press Any Key.... ";
constexpr int prompt_row = 20;
constexpr int prompt_column = 56;

// Wide enough to reach past the panel's right frame, so that nothing of the
// table, its rules or its masks is left for the refill below.
constexpr std::string_view blank_row = "                             ";  // 29 columns
constexpr int blank_column = 51;
static_assert(blank_row.size() == 29);

Point logical(int x, int y) {
  return {static_cast<double>(x), static_cast<double>(y)};
}

void print_table(Screen& screen) {
  for (int r = 1; r <= static_cast<int>(solution_rows.size()); ++r) {
    screen.locate(first_table_row + r - 1, table_column);
    screen.print_text(solution_rows[static_cast<std::size_t>(r - 1)], true);
  }
}

void draw_ruling(Screen& screen) {
  screen.draw_box({410, 22}, {621, 262}, rule_colour);
  screen.draw_box({411, 23}, {620, 261}, rule_colour);
  screen.draw_line({410, 21}, {621, 21}, rule_colour);
  for (int k = 0; k < 12; ++k) {
    const int x = first_vertical_rule_x + vertical_rule_step * k;
    screen.draw_line(logical(x, 23), logical(x, 261), rule_colour);
  }
  for (int y : horizontal_rule_ys) screen.draw_line(logical(411, y), logical(620, y), rule_colour);
}

void draw_masks(Screen& screen) {
  for (const SolutionMask& mask : solution_masks) {
    const Point from = logical(mask.from.x, mask.from.y);
    if (mask.kind == MaskKind::box) {
      screen.fill_box(from, logical(mask.to.x, mask.to.y), mask_colour);
    } else {
      screen.plot(from, mask_colour);
      screen.draw_turtle(mask.turtle);
    }
  }
}

// Blanks the table's rows, then floods the whole panel, frame and all, back
// to the board's grey, so that the panel can be drawn afresh.
void erase_panel(Screen& screen) {
  for (int row = prompt_row; row >= first_table_row; --row) {
    screen.locate(row, blank_column);
    screen.print_text(blank_row, false);
  }
  screen.flood_fill({424, 180}, mask_colour, mask_colour);
}

}  // namespace

void show_solution(Game& game) {
  Screen& screen = game.screen;
  clear_message_panel(game);
  print_table(screen);
  draw_ruling(screen);
  draw_masks(screen);
  screen.locate(prompt_row, prompt_column);
  screen.set_text_colour(rule_colour);
  screen.print_text(press_any_key, true);
  say_solution_shown(game);
  screen.wait_key();
  erase_panel(screen);
  draw_message_panel(game);
  screen.set_text_colour(colour::play_text);
  say_solution_hidden(game);
}

}  // namespace vizer
