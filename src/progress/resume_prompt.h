#pragma once
// The question whether to continue from the progress file or renew.

#include "driver/game.h"

namespace vizer {

void resume_prompt(Game& game);

}  // namespace vizer
