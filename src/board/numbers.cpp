#include "board/numbers.h"

#include <string>
#include <vector>

#include "board/digit_glyphs.h"
#include "display/colours.h"
#include "puzzle/square_numbers.h"

namespace vizer {
namespace {

// One grid row's numbers as a single turtle string: "c0", then the digits
// of each number left to right, with a blank move between two numbers from
// where the last digit leaves the pen to the next number's start.
struct RowString {
  Point start;
  std::string commands;
};

std::vector<RowString> row_strings() {
  std::vector<RowString> rows;
  int pen_x = 0;
  int row_y = -1;
  for (int number = 1; number <= square_number_count; ++number) {
    const SquareNumber& placed = square_numbers[static_cast<std::size_t>(number - 1)];
    if (placed.y != row_y) {
      rows.push_back({{double(placed.x), double(placed.y)}, "c0"});
      row_y = placed.y;
    } else {
      rows.back().commands += "br" + std::to_string(placed.x - pen_x);
    }
    pen_x = placed.x;
    for (const char digit : std::to_string(number)) {
      const auto value = static_cast<std::size_t>(digit - '0');
      rows.back().commands += digit_glyphs[value];
      pen_x += digit_advances[value];
    }
  }
  return rows;
}

}  // namespace

void draw_numbers(Game& game) {
  Screen& screen = game.screen;
  // The start plots use the current colour; grey leaves no mark on the
  // background.
  screen.set_text_colour(colour::board_background);
  static const std::vector<RowString> rows = row_strings();
  for (const RowString& row : rows) {
    screen.plot(row.start);
    screen.draw_turtle(row.commands);
  }
}

}  // namespace vizer
