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
// As the arrow moves, to a square given by its index (1..125): a click's.
void move_to_square(Game& game, int square);

}  // namespace vizer
