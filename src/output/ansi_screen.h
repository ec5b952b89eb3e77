#pragma once
// The 80 x 25 text screen for a terminal: UTF-8 characters with ANSI colour
// codes, so the end screen stays readable after the window has gone.

#include <span>
#include <string>

#include "display/screen.h"

namespace vizer {

// Rows 1 up to the last row that is not blank (a blank cell is a space, code 0
// or 255 on a black background), each row its 80 cells followed by a colour
// reset and a line end. Colours as in the window: foreground from bits 0-3,
// background from bits 4-6; the blink bit is ignored.
std::string ansi_text_screen(std::span<const TextCell> cells);

}  // namespace vizer
