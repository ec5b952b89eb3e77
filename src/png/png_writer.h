#pragma once
// Writes a frame as an indexed PNG: the 16 PC colours as its palette, so each
// pixel value is the colour number.

#include <cstdio>
#include <optional>
#include <string>

#include "output/frame.h"

namespace vizer {

// Throws std::runtime_error saying why when the file cannot be written.
void write_png(const std::string& path, const Frame& frame);

// The same into a file already open for writing, which it closes in every
// case; returns why the picture could not be written, or nothing.
std::optional<std::string> write_png(std::FILE* file, const Frame& frame);

// The picture's bytes, for a file written whole or not at all; throws
// std::runtime_error saying why when they cannot be made.
std::string png_bytes(const Frame& frame);

}  // namespace vizer
