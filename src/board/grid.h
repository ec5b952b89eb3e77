#pragma once
// Grid drawing and the square anchors.

#include "game/game.h"

namespace vizer {

void draw_grid(Game& game);
void locate_square(Game& game);

}  // namespace vizer
