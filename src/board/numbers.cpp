#include "board/numbers.h"

namespace vizer {

void draw_numbers(Game& game) { (void)game; }

}  // namespace vizer
