#pragma once
// The key loop: polls the keyboard and hands each key to its action.

#include <string>

#include "game/game.h"

namespace vizer {

// Runs until Esc is read.
void key_loop(Game& game);

// Handles one upper-cased key during play; false for Esc, which ends play.
bool dispatch_key(Game& game, const std::string& key);

// Handles a click during play: on a white square it moves the cursor there
// as the arrows do; on the inactive clue box it makes that direction active,
// as "[" does; on the active one it shows the next clue, as "+" does.
// Anywhere else it does nothing.
void dispatch_click(Game& game, Click click);

}  // namespace vizer
