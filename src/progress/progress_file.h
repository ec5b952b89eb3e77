#pragma once
// The progress file: loading at start-up and saving at quit.

#include "driver/game.h"

namespace vizer {

void load_progress(Game& game);
void save_progress(Game& game);

}  // namespace vizer
