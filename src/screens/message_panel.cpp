#include "screens/message_panel.h"

#include "display/colours.h"
#include "screens/notice_lines.h"

namespace vizer {
namespace {

using colour::green;
using colour::red;
using colour::yellow;

// The shade block: 32 x 16 cells of character 178, framing the notice.
constexpr int shade_first_row = 6;
constexpr int shade_last_row = 21;
constexpr int shade_column = 46;
constexpr std::string_view shade_row =
    "\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2"
    "\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2\xB2";
static_assert(shade_row.size() == 32);

constexpr int notice_column = 49;

}  // namespace

void draw_message_panel(Game& game) {
  Screen& screen = game.screen;
  screen.draw_box({352, 15}, {630, 328}, red);
  screen.draw_box({353, 16}, {629, 327}, red);
  screen.flood_fill({360, 20}, green, red);

  screen.set_text_colour(green);
  for (int row = shade_first_row; row <= shade_last_row; ++row) {
    screen.locate(row, shade_column);
    screen.print_text(shade_row, false);
  }

  screen.set_text_colour(yellow);
  int row = notice_first_row;
  for (const NoticeLine& line : notice_lines) {
    screen.locate(row++, notice_column);
    screen.print_text({line.data(), line.size()}, false);
  }
}

// Only ever called on the notice, whose every inner pixel row holds something
// not green, so the fill reaches the whole inside of the frame.
void clear_message_panel(Game& game) {
  game.screen.flood_fill({392, 40}, green, red);
}

}  // namespace vizer
