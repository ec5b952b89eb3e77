#pragma once
// The Across and Down clue boxes and the clue keys.

#include "game/game.h"

namespace vizer {

void across_number_of(Game& game);
void down_number_of(Game& game);
void show_clues_across_active(Game& game);
void show_clues_down_active(Game& game);
void next_clue(Game& game);
void previous_clue(Game& game);
void toggle_direction(Game& game);

}  // namespace vizer
