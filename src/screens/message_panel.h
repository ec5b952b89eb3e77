#pragma once
// The red-framed message panel right of the grid.

#include "game/game.h"

namespace vizer {

void draw_message_panel(Game& game);
void clear_message_panel(Game& game);

}  // namespace vizer
