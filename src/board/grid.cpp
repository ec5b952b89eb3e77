#include "board/grid.h"

namespace vizer {

void draw_grid(Game& game) { (void)game; }
void locate_square(Game& game) { (void)game; }

}  // namespace vizer
