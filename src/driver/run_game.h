#pragma once
// Runs the game to its end and says how it ended.

#include "game/game.h"

namespace vizer {

// Plays a whole game; returns how the program ended (status and, for a
// failure, its message). Exceptions other than ProgramEnd pass through.
ProgramEnd run_game(Game& game);

}  // namespace vizer
