#pragma once
// The text screen as text, for tests to compare: 25 lines of 80 fields
// "CCAA", each the cell's character code and attribute in hex.

#include <span>
#include <string>

#include "display/screen.h"

namespace vizer {

std::string text_dump(std::span<const TextCell> cells);

}  // namespace vizer
