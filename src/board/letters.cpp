#include "board/letters.h"

namespace vizer {

void draw_letter(Game& game) { (void)game; }
void erase_square(Game& game) { (void)game; }
void space_key(Game& game) { (void)game; }

void letter_key(Game& game, char letter) {
  (void)game;
  (void)letter;
}

}  // namespace vizer
