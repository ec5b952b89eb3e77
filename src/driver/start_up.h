#pragma once
// Start-up: the fixed order in which the board screen is built and play begins.

#include "game/game.h"

namespace vizer {

// Runs the whole program from the title screen to the end screen. It leaves
// only by the ProgramEnd that end_program (or an untrapped failure) throws.
[[noreturn]] void start_up(Game& game);

// From the cleared title to the start of play: the board screen, the
// failure trap, the progress probe and the cursor.
void build_board_screen(Game& game);

// Switches Num Lock off for play when it is on, and remembers having done so.
void adjust_lock_keys(Game& game);

// The failure trap: keeps the failure's number for the routine that asks.
void on_file_error(Game& game, int number);

}  // namespace vizer
