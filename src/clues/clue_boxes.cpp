#include "clues/clue_boxes.h"

#include <string_view>

#include "display/colours.h"
#include "puzzle/clue_numbers.h"
#include "puzzle/clue_texts.h"
#include "speech/speech.h"

namespace vizer {
namespace {

constexpr int across_row = 24;
constexpr int down_row = 28;
constexpr int number_column = 4;
constexpr int text_column = 8;
// The box's frame around its middle row: the rows above and below it, from
// the left bar to the right one.
constexpr int frame_left_column = 3;
constexpr int frame_right_column = 40;
constexpr std::string_view blank_number = "  ";
constexpr std::string_view blank_text = "                                ";  // 32 columns
constexpr int inactive_colour = colour::dark_grey;
constexpr int active_colour = colour::play_text;
static_assert(blank_text.size() == 32);

// Blanks the number and the whole text field first, so that a short clue
// leaves nothing of a longer one before it.
void blank_box(Screen& screen, int row) {
  screen.locate(row, number_column);
  screen.print_text(blank_number, false);
  screen.locate(row, text_column);
  screen.print_text(blank_text, false);
}

void write_box(Screen& screen, int row, int number, std::string_view text) {
  screen.locate(row, number_column);
  screen.print_number2(number);
  screen.locate(row, text_column);
  screen.print_text(text, false);
}

void write_across(Game& game) {
  write_box(game.screen, across_row, game.state.across_number,
            across_clues()[static_cast<std::size_t>(game.state.across_index)]);
}

void write_down(Game& game) {
  write_box(game.screen, down_row, game.state.down_number,
            down_clues()[static_cast<std::size_t>(game.state.down_index)]);
}

std::int16_t wrapped(int index) {
  if (index > clues_per_direction) return 1;
  if (index < 1) return clues_per_direction;
  return static_cast<std::int16_t>(index);
}

// Steps the active list by `step` (+1 or -1), wrapping at both ends.
void step_clue(Game& game, int step) {
  PlayState& state = game.state;
  if (state.across_active && !state.down_active) {
    state.across_index = wrapped(state.across_index + step);
    across_number_of(game);
    show_clues_across_active(game);
  } else if (!state.across_active && state.down_active) {
    state.down_index = wrapped(state.down_index + step);
    down_number_of(game);
    show_clues_down_active(game);
  }
  say_clue(game, false);
}

}  // namespace

void across_number_of(Game& game) {
  game.state.across_number = across_clue_numbers[static_cast<std::size_t>(game.state.across_index)];
}

void down_number_of(Game& game) {
  game.state.down_number = down_clue_numbers[static_cast<std::size_t>(game.state.down_index)];
}

// The inactive box is written first, in dark grey, then the active one in
// yellow, which leaves the text colour at yellow for play.
void show_clues_across_active(Game& game) {
  Screen& screen = game.screen;
  blank_box(screen, down_row);
  screen.set_text_colour(inactive_colour);
  write_down(game);
  screen.set_text_colour(active_colour);
  blank_box(screen, across_row);
  write_across(game);
}

void show_clues_down_active(Game& game) {
  Screen& screen = game.screen;
  blank_box(screen, across_row);
  screen.set_text_colour(inactive_colour);
  write_across(game);
  screen.set_text_colour(active_colour);
  blank_box(screen, down_row);
  write_down(game);
}

void next_clue(Game& game) {
  step_clue(game, +1);
}

void previous_clue(Game& game) {
  step_clue(game, -1);
}

void toggle_direction(Game& game) {
  PlayState& state = game.state;
  if (state.across_active && !state.down_active) {
    across_number_of(game);
    show_clues_across_active(game);
  } else if (state.down_active && !state.across_active) {
    down_number_of(game);
    show_clues_down_active(game);
  }
  game.screen.set_text_colour(active_colour);
  say_clue(game, true);
}

ClueBox clue_box_at(Click click) {
  const int column = click.x / Screen::cell_width + 1;
  const int row = click.y / Screen::cell_height + 1;
  if (click.x < 0 || click.y < 0 || column < frame_left_column || column > frame_right_column) {
    return ClueBox::none;
  }
  if (row >= across_row - 1 && row <= across_row + 1) return ClueBox::across;
  if (row >= down_row - 1 && row <= down_row + 1) return ClueBox::down;
  return ClueBox::none;
}

}  // namespace vizer
