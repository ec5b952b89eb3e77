#pragma once
// The play state: one record for the whole run, read and written by the
// routines of the board, clues, screens, progress and driver folders.

#include <cstdint>
#include <string>

#include "puzzle/grid_map.h"

namespace vizer {

struct PlayState {
  bool num_lock_changed = false;  // start-up switched Num Lock off
  std::int16_t anchor_x = 0;      // anchor of current_square
  std::int16_t anchor_y = 0;
  std::int16_t current_square = 0;  // 1..125
  bool across_active = false;       // exactly one of the two directions is active
  bool down_active = false;
  std::int16_t across_index = 0;   // 1..29
  std::int16_t down_index = 0;     // 1..29
  std::int16_t last_error = 0;     // failure number caught by the trap
  std::int16_t saved_square = 0;   // square read from the progress file
  bool resumed = false;            // play goes on from the progress file
  bool file_had_letters = false;   // the progress file held a letter
  std::int16_t letter_colour = 0;  // colour the next letter is drawn in
  std::string letter_to_draw;      // empty or one of A..Z
  std::int16_t down_number = 0;
  std::int16_t across_number = 0;
  // Whether the cursor's last move went down a column rather than along a
  // row, for what a screen reader is told: a move that turns enters the
  // word of its own direction. Drawn nowhere.
  bool moved_down = false;
  // By square index: empty, or one capital letter.
  BySquare<std::string> entries{};
};

}  // namespace vizer
