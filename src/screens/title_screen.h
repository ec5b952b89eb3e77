#pragma once
// The title screen shown before the board.

#include "game/game.h"

namespace vizer {

void show_title_screen(Game& game);

}  // namespace vizer
