#include "board/cursor.h"

namespace vizer {

void draw_cursor(Game& game) { (void)game; }
void erase_cursor(Game& game) { (void)game; }
void move_up(Game& game) { (void)game; }
void move_down(Game& game) { (void)game; }
void move_right(Game& game) { (void)game; }
void move_left(Game& game) { (void)game; }

}  // namespace vizer
