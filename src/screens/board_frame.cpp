#include "screens/board_frame.h"

namespace vizer {

void draw_header_band(Game& game) { (void)game; }
void open_board_area(Game& game) { (void)game; }
void draw_caption(Game& game) { (void)game; }
void draw_help_panel(Game& game) { (void)game; }

}  // namespace vizer
