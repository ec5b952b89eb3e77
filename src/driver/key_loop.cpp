#include "driver/key_loop.h"

#include <array>
#include <string>
#include <utility>

#include "board/cursor.h"
#include "board/letters.h"
#include "board/square_at.h"
#include "clues/clue_boxes.h"
#include "host/keystroke.h"
#include "screens/solution_overlay.h"
#include "speech/speech.h"

namespace vizer {
namespace {

using keystroke::cursor_key;
using keystroke::CursorKey;

void switch_direction(Game& game) {
  std::swap(game.state.across_active, game.state.down_active);
  toggle_direction(game);
}

// Every arrow erases the cursor before its move draws it again.
template <void (*move)(Game&)>
void arrow(Game& game) {
  erase_cursor(game);
  move(game);
}

struct DispatchRow {
  std::string key;        // upper-cased
  void (*action)(Game&);  // none for Esc, which ends play
};

// The rows in the order they are tried; the first that matches acts.
const auto& dispatch_table() {
  static const auto rows = std::to_array<DispatchRow>({
      {"\\", show_solution},
      {"/", show_solution},
      {"+", next_clue},
      {"-", previous_clue},
      {"[", switch_direction},
      {"]", switch_direction},
      {cursor_key(CursorKey::up), arrow<move_up>},
      {cursor_key(CursorKey::down), arrow<move_down>},
      {cursor_key(CursorKey::right), arrow<move_right>},
      {cursor_key(CursorKey::left), arrow<move_left>},
      {keystroke::esc, nullptr},
      {" ", space_key},
      // Not a key of the 1995 game: it draws nothing, and tells a screen
      // reader where the cursor is.
      {keystroke::function_key(1), say_where_am_i},
  });
  return rows;
}

}  // namespace

void dispatch_click(Game& game, Click click) {
  if (const int square = square_at(game.screen, click); square != 0) {
    // As an arrow does, so that the picture is the same as after the arrows
    // that reach the square.
    erase_cursor(game);
    move_to_square(game, square);
    return;
  }
  const ClueBox box = clue_box_at(click);
  if (box == ClueBox::none) return;
  const bool active =
      box == ClueBox::across ? game.state.across_active != 0 : game.state.down_active != 0;
  if (active) {
    next_clue(game);
  } else {
    switch_direction(game);
  }
}

bool dispatch_key(Game& game, const std::string& key) {
  for (const DispatchRow& row : dispatch_table()) {
    if (row.key != key) continue;
    if (row.action == nullptr) return false;
    row.action(game);
    return true;
  }
  // The last row compares text: of the keys poll_key returns, only a single
  // capital passes "A" <= key <= "Z".
  if (key >= "A" && key <= "Z") letter_key(game, key[0]);
  return true;
}

void key_loop(Game& game) {
  for (;;) {
    Input input = game.screen.poll_input();
    if (input.is_click) {
      dispatch_click(game, input.click);
    } else if (!dispatch_key(game, keystroke::upper_case(std::move(input.keystroke)))) {
      return;
    }
  }
}

}  // namespace vizer
