#pragma once
// The board screen frame: header band, board area, caption, help panel.

#include "game/game.h"

namespace vizer {

void draw_header_band(Game& game);
void open_board_area(Game& game);
void draw_caption(Game& game);
void draw_help_panel(Game& game);

}  // namespace vizer
