/*
 * Puts a typed letter into the current square, or empties it, keeping the stored entry and the
 * drawing in step. Both keys do nothing when the current square is not a valid one. The speech
 * call comes last, after the entry has changed.
 */
#include "board/letters.h"

#include <string>

#include "board/cursor.h"
#include "board/letter_glyphs.h"
#include "display/colours.h"
#include "puzzle/grid_map.h"
#include "speech/speech.h"

namespace vizer {
namespace {

constexpr int background = colour::board_background;
constexpr int grid_ink = 0;
constexpr std::int16_t letter_blue = 1;

// The lower left of the square's letter: 2 units above the cursor's upper bar.
Point letter_start(const PlayState& state) {
  return {double(state.anchor_x + 1), double(state.anchor_y - 2)};
}

std::string& current_entry(PlayState& state) {
  // The index is not checked here, so callers test is_square first.
  return state.entries[static_cast<std::size_t>(state.current_square)];
}

}  // namespace

void draw_letter(Game& game) {
  const PlayState& state = game.state;
  if (state.letter_to_draw.empty()) return;
  const char letter = state.letter_to_draw[0];
  // Only A..Z have glyphs; anything else draws nothing.
  if (letter < 'A' || letter > 'Z') return;
  const TurtleVariable variables[] = {{"letter_colour", &state.letter_colour}};
  std::string commands = "c=letter_colour;";
  // Glyphs are indexed from A, so 'C' takes entry 2.
  commands += letter_glyphs[static_cast<std::size_t>(letter - 'A')];
  game.screen.draw_turtle(commands, variables);
}

void erase_square(Game& game) {
  Screen& screen = game.screen;
  screen.plot(letter_start(game.state), background);
  // The fill stops only at the grid's ink, so it covers the cursor's bars too; both keys redraw
  // the cursor afterwards.
  screen.flood_fill_at_pen(background, grid_ink);
}

void letter_key(Game& game, char letter) {
  PlayState& state = game.state;
  if (!is_square(state.current_square)) return;
  // Must be read before the entry is overwritten below.
  const bool was_blank = current_entry(state).empty();
  if (!was_blank) {
    erase_square(game);
    draw_cursor(game);
  }
  current_entry(state) = std::string(1, letter);
  // Puts the pen where the glyph starts, since draw_letter sets no position itself.
  game.screen.plot(letter_start(state), background);
  state.letter_colour = letter_blue;
  state.letter_to_draw = std::string(1, letter);
  draw_letter(game);
  say_square_changed(game, was_blank);
}

void space_key(Game& game) {
  PlayState& state = game.state;
  if (!is_square(state.current_square)) return;
  erase_square(game);
  draw_cursor(game);
  current_entry(state).clear();
  // A square just emptied fills no word.
  say_square_changed(game, false);
}

}  // namespace vizer
