#pragma once
// What the display shows, as colour numbers: the 640 x 480 pixel plane in
// graphics mode, or the 80 x 25 text screen drawn with the 8 x 16 font as
// 640 x 400 pixels. The window and the screenshots both show this.

#include <cstdint>
#include <span>
#include <vector>

#include "display/screen.h"

namespace vizer {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // colour numbers 0..15, row by row
};

// Text cells drawn as pixels: foreground = attribute bits 0-3, background =
// bits 4-6. The blink bit (7) is ignored: blinking text shows steady.
Frame render_text_cells(std::span<const TextCell> cells);

Frame frame_of(const Screen& screen);

}  // namespace vizer
