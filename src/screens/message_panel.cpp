#include "screens/message_panel.h"

namespace vizer {

void draw_message_panel(Game& game) { (void)game; }
void clear_message_panel(Game& game) { (void)game; }

}  // namespace vizer
