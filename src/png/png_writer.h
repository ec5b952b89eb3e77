#pragma once
// Writes a frame as an indexed PNG: the 16 PC colours as its palette, so each
// pixel value is the colour number.

#include <string>

#include "output/frame.h"

namespace vizer {

// Throws std::runtime_error saying why when the file cannot be written.
void write_png(const std::string& path, const Frame& frame);

}  // namespace vizer
