#pragma once
// The questions asked in the message panel: lines printed at one column from
// row 11, the first in the colour left by the cleared panel and the rest in
// yellow, and told a screen reader in the same words; and a wait for one of
// two answers.

#include <span>
#include <string_view>

#include "display/screen.h"

namespace vizer {

void print_panel_prompt(Screen& screen, std::span<const std::string_view> lines);

// Waits until the player types one of the two capital letters, in either
// case, and returns it; every other key is ignored without any sign.
char wait_for_answer(Screen& screen, char first, char second);

}  // namespace vizer
