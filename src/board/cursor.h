#pragma once
// The red two-bar cursor and the four arrow moves.

#include "game/game.h"

namespace vizer {

void draw_cursor(Game& game);
void erase_cursor(Game& game);
void move_up(Game& game);
void move_down(Game& game);
void move_right(Game& game);
void move_left(Game& game);

}  // namespace vizer
