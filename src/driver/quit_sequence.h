#pragma once
// The quit sequence: save prompt, lock keys, end screen, end.

#include "game/game.h"

namespace vizer {

void quit_sequence(Game& game);
void restore_lock_keys(Game& game);
void draw_end_screen(Game& game);

}  // namespace vizer
