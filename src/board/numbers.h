#pragma once
// The square numbers in the corners of the squares.

#include "game/game.h"

namespace vizer {

void draw_numbers(Game& game);

}  // namespace vizer
