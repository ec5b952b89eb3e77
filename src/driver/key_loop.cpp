#include "driver/key_loop.h"

#include <utility>

#include "board/cursor.h"
#include "board/letters.h"
#include "clues/clue_boxes.h"
#include "screens/solution_overlay.h"

namespace vizer {
namespace {

std::string extended_key(char scan_code) {
  return std::string{'\0', scan_code};
}

const std::string up_key = extended_key(72);
const std::string down_key = extended_key(80);
const std::string right_key = extended_key(77);
const std::string left_key = extended_key(75);
const std::string esc_key = "\x1b";

}  // namespace

std::string upper_case_key(std::string key) {
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

bool dispatch_key(Game& game, const std::string& key) {
  PlayState& state = game.state;
  if (key == "\\" || key == "/") {
    show_solution(game);
  } else if (key == "+") {
    next_clue(game);
  } else if (key == "-") {
    previous_clue(game);
  } else if (key == "[" || key == "]") {
    std::swap(state.across_active, state.down_active);
    toggle_direction(game);
  } else if (key == up_key) {
    erase_cursor(game);
    move_up(game);
  } else if (key == down_key) {
    erase_cursor(game);
    move_down(game);
  } else if (key == right_key) {
    erase_cursor(game);
    move_right(game);
  } else if (key == left_key) {
    erase_cursor(game);
    move_left(game);
  } else if (key == esc_key) {
    return false;
  } else if (key == " ") {
    space_key(game);
  } else if (key >= "A" && key <= "Z") {
    // As a text comparison only a single capital passes: "A" <= key <= "Z".
    letter_key(game, key[0]);
  }
  return true;
}

void key_loop(Game& game) {
  while (dispatch_key(game, upper_case_key(game.screen.poll_key()))) {
  }
}

}  // namespace vizer
