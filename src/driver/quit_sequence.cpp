#include "driver/quit_sequence.h"

namespace vizer {

void quit_sequence(Game& game) { (void)game; }
void restore_lock_keys(Game& game) { (void)game; }
void draw_end_screen(Game& game) { (void)game; }

}  // namespace vizer
