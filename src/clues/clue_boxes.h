#pragma once
// The Across and Down clue boxes and the clue keys.

#include "game/game.h"
#include "host/host.h"

namespace vizer {

void across_number_of(Game& game);
void down_number_of(Game& game);
void show_clues_across_active(Game& game);
void show_clues_down_active(Game& game);
void next_clue(Game& game);
void previous_clue(Game& game);
void toggle_direction(Game& game);

enum class ClueBox { none, across, down };

// The clue box whose frame holds the clicked pixel of the frame, its three
// text rows from the left bar to the right one.
ClueBox clue_box_at(Click click);

}  // namespace vizer
