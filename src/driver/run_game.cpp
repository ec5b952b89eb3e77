/*
 * Turns the ProgramEnd thrown by start_up into an ordinary return value.
 */
#include "driver/run_game.h"

#include "driver/start_up.h"

namespace vizer {

ProgramEnd run_game(Game& game) {
  try {
    start_up(game);
  } catch (const ProgramEnd& end) {
    return end;
  }
}

}  // namespace vizer
