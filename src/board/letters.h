#pragma once
// Letter entry: drawing, erasing and the letter and space keys.

#include "game/game.h"

namespace vizer {

void draw_letter(Game& game);
void erase_square(Game& game);
void space_key(Game& game);

// The letter-key steps for a capital letter A..Z.
void letter_key(Game& game, char letter);

}  // namespace vizer
