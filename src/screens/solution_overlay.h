#pragma once
// The solution table shown in the message panel until a key.

#include "game/game.h"

namespace vizer {

void show_solution(Game& game);

}  // namespace vizer
