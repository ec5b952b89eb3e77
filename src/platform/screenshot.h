#pragma once
// Ctrl+F5 in the window: the frame as vizer-NNNN.png in the current
// directory, with the next number not yet taken.

#include <string>

#include "output/frame.h"

namespace vizer {

// Returns the file's name; throws std::runtime_error when it cannot be written.
std::string save_screenshot(const Frame& frame);

}  // namespace vizer
