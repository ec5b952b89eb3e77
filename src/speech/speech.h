#pragma once
// What the game tells a screen reader as its screen changes, made from the
// play state at the points where the game draws (Screen::announce). The
// texts are short, and say only what changed:
//
// - a cursor move says the square: "Row 3, column 1, square 12, E" (the
//   number where the square carries one, "blank" for an empty square),
//   and nothing of the clue, which the cursor does not choose;
// - a letter or Space says what the square now holds;
// - + and - say the active clue, "5 Across: Cook in hot water"; [ and ]
//   say the direction first, "Down active. 2 Down: Poem of praise";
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
void say_cursor_moved(Game& game);
void say_square_changed(Game& game);
void say_clue(Game& game, bool direction_changed);
// F1: the square, the active clue and how many squares are filled.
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
