#pragma once
// The question whether to continue from the progress file or renew.

#include "game/game.h"

namespace vizer {

void resume_prompt(Game& game);

}  // namespace vizer
