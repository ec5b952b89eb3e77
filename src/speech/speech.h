#pragma once
// What the game tells a screen reader as its screen changes, made from the
// play state at the points where the game draws (Screen::announce). The
// texts are short, and say only what changed:
//
// - a cursor move into another word (along a row the Across word, down a
//   column the Down word) says that word's number, direction, length and
//   what its squares hold, then the square: "5 Across, 4 letters: B, O,
//   blank, blank. Row 1, column 8, square 5, B"; a move to the next square
//   of the same word says only what the square holds, "O" or "blank". A
//   move over a black cell or round the edge enters a word afresh, even the
//   one it left; a square in no word that way says only the square. The
//   clue stays unsaid: the cursor does not choose it;
// - a letter or Space says what the square now holds, and a letter that
//   fills a word's last empty square says so: "B. 5 Across filled";
// - + and - say the active clue with its length and fill, "5 Across: Cook
//   in hot water, 4 letters: blank, ..."; [ and ] say the direction first,
//   "Down active. 2 Down: Poem of praise, ...";
// - F1 says the square, each word through it with its clue and fill, the
//   active clue and how many squares are filled;
// - play beginning says the active clue and the square; the solution
//   hidden again says the square;
// - a question, the title and the end screen say what they print.
//
// Every announcement also carries a summary of what stands now: during play
// the active clue and the square, while the solution is shown the square's
// answer, on other screens all they print.

#include <span>
#include <string_view>

#include "game/game.h"

namespace vizer {

void say_play_begins(Game& game);
// The cursor came from `from_square` (the same square after a click on it).
void say_cursor_moved(Game& game, int from_square);
// A letter or Space changed the square under the cursor, which held nothing
// before when `was_blank`.
void say_square_changed(Game& game, bool was_blank);
void say_clue(Game& game, bool direction_changed);
// F1: the square, its words, the active clue and how many squares are filled.
void say_where_am_i(Game& game);

// A question in the message panel, from the lines it prints: "Want To Save? Y/N".
void say_question(Screen& screen, std::span<const std::string_view> lines);
// The title: the lettering and `said`; the summary has `shown`, all it prints.
void say_title(Screen& screen, std::span<const std::string_view> said,
               std::span<const std::string_view> shown);
void say_solution_shown(Game& game);
void say_solution_hidden(Game& game);
// The text-mode end screen, from its cells.
void say_end_screen(Screen& screen);
// What its bottom row tells of the progress (the message whole, though the
// row shows only what fits).
void say_outcome(Screen& screen, std::string_view message);

}  // namespace vizer
