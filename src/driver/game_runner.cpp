/*
 * Turns the ProgramEnd or standard exception that stops start_up into a return value, then
 * presents the screen's last changes.
 */
#include "driver/game_runner.h"

#include <exception>

#include "driver/start_up.h"

namespace vizer {

ProgramEnd GameRunner::run() {
  ProgramEnd end;
  try {
    start_up(game_);
  } catch (const ProgramEnd& program_end) {
    end = program_end;
  } catch (const std::exception& error) {
    end = ProgramEnd{EndReason::failure, error.what()};
  }
  try {
    game_.screen.present_changes();
  } catch (const std::exception& error) {
    // The reason stays as it was, and an earlier message outranks this one.
    if (end.message.empty()) end.message = error.what();
  }
  return end;
}

}  // namespace vizer
