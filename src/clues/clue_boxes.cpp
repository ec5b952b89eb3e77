#include "clues/clue_boxes.h"

namespace vizer {

void across_number_of(Game& game) { (void)game; }
void down_number_of(Game& game) { (void)game; }
void show_clues_across_active(Game& game) { (void)game; }
void show_clues_down_active(Game& game) { (void)game; }
void next_clue(Game& game) { (void)game; }
void previous_clue(Game& game) { (void)game; }
void toggle_direction(Game& game) { (void)game; }

}  // namespace vizer
