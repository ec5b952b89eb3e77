#include "screens/title_screen.h"

namespace vizer {

void show_title_screen(Game& game) { (void)game; }

}  // namespace vizer
