#include "progress/progress_file.h"

#include <cstdint>
#include <string>

#include "board/cursor.h"
#include "board/grid.h"
#include "board/letters.h"
#include "display/colours.h"
#include "host/ascii.h"
#include "progress/resume_prompt.h"
#include "puzzle/grid_map.h"
#include "screens/message_panel.h"

namespace vizer {

namespace {

constexpr int progress_slot = 1;
constexpr char blank_square = '\xff';
constexpr int background_colour = colour::board_background;

// Runs one file operation and gives the failure number the trap caught for
// it, or 0 when it succeeded. `last_error` is the trap's alone: an operation
// that succeeds leaves in it whatever failed last before.
template <class Operation>
int failure_of(Game& game, Operation&& operation) {
  const std::uint64_t reported_before = game.screen.failures_reported();
  operation();
  return game.screen.failures_reported() != reported_before ? game.state.last_error : 0;
}

// The failures of an open that simply mean no progress was ever saved here.
bool means_no_saved_progress(int failure) {
  return failure == failure::bad_file_name_or_number || failure == failure::file_not_found ||
         failure == failure::bad_file_name;
}

void warn_unreadable(Game& game, int failure) {
  game.screen.warn(std::string(progress_file_name) + " cannot be read (" +
                   std::string(failure_message(failure)) +
                   "): starting with an empty grid, and saving may fail too");
}

// A square of the letters line as an entry: its capital letter, or empty. The
// game's own saves hold only A..Z and 255; a file edited by hand may hold
// small letters, taken as capitals, or anything else, taken as a blank.
std::string entry_of(unsigned char byte) {
  byte = static_cast<unsigned char>(ascii_upper(static_cast<char>(byte)));
  if (byte >= 'A' && byte <= 'Z') return std::string(1, static_cast<char>(byte));
  return {};
}

}  // namespace

void load_progress(Game& game) {
  Screen& screen = game.screen;
  PlayState& state = game.state;

  const int open_failure = failure_of(
      game, [&] { screen.open_file(progress_slot, progress_file_name, FileMode::reading); });
  if (open_failure != 0) {
    if (!means_no_saved_progress(open_failure)) warn_unreadable(game, open_failure);
    return;
  }

  // Only the first 125 characters of the letters line count, so a huge line
  // is read through without being kept.
  std::string letters;
  const int line_failure = failure_of(game, [&] {
    screen.read_line(progress_slot, letters, static_cast<std::size_t>(square_count));
  });
  std::int16_t square = 0;
  if (line_failure == 0) failure_of(game, [&] { screen.read_integer(progress_slot, square); });
  screen.close_file(progress_slot);
  if (line_failure != 0) {
    // An empty file holds no progress; a file that fails otherwise is unreadable.
    if (line_failure != failure::input_past_end) warn_unreadable(game, line_failure);
    return;
  }
  // A missing, unreadable or impossible square puts the cursor on square 1.
  state.saved_square = is_square(square) ? square : std::int16_t{1};

  state.resumed = true;
  for (int i = 1; i <= square_count; ++i) {
    std::string entry;
    const auto at = static_cast<std::size_t>(i - 1);
    // A square beyond the end of a short line counts as a letter.
    if (at >= letters.size() || letters[at] != blank_square) state.file_had_letters = true;
    if (at < letters.size()) entry = entry_of(static_cast<unsigned char>(letters[at]));

    state.current_square = static_cast<std::int16_t>(i);
    locate_square(game);
    state.entries[static_cast<std::size_t>(i)] = entry;
    screen.plot({static_cast<double>(state.anchor_x + 1), static_cast<double>(state.anchor_y - 2)},
                background_colour);
    state.letter_colour = 1;
    state.letter_to_draw = entry;
    draw_letter(game);
  }

  if (state.file_had_letters) {
    state.resumed = true;
    state.current_square = state.saved_square;
    locate_square(game);
    draw_cursor(game);
    resume_prompt(game);
    draw_message_panel(game);
  } else {
    state.resumed = false;
  }
}

int save_progress(Game& game) {
  Screen& screen = game.screen;
  PlayState& state = game.state;

  std::string letters;
  for (int i = 1; i <= square_count; ++i) {
    const std::string& entry = state.entries[static_cast<std::size_t>(i)];
    letters += entry.empty() ? blank_square : entry[0];
  }

  // Every step runs, even after one has failed: the trap lets the game go on,
  // the steps that need the file fail in turn without effect, and a file
  // whose writing failed is never committed over the old one. The failure
  // kept is the first, the one that explains what went wrong.
  int first_failure = 0;
  auto keep_first = [&first_failure](int failure) {
    if (first_failure == 0) first_failure = failure;
  };
  keep_first(failure_of(
      game, [&] { screen.open_file(progress_slot, progress_file_name, FileMode::writing); }));
  keep_first(failure_of(game, [&] { screen.write_line(progress_slot, letters); }));
  keep_first(failure_of(game, [&] { screen.write_integer(progress_slot, state.current_square); }));
  keep_first(failure_of(game, [&] { screen.close_file(progress_slot); }));
  return first_failure;
}

}  // namespace vizer
