#pragma once
// The key loop: polls the keyboard and hands each key to its action.

#include <string>

#include "game/game.h"

namespace vizer {

// Runs until Esc is read.
void key_loop(Game& game);

// Handles one upper-cased key during play; false for Esc, which ends play.
bool dispatch_key(Game& game, const std::string& key);

}  // namespace vizer
