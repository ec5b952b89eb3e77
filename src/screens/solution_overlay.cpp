#include "screens/solution_overlay.h"

namespace vizer {

void show_solution(Game& game) { (void)game; }

}  // namespace vizer
