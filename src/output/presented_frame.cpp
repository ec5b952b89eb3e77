#include "output/presented_frame.h"

#include <algorithm>

namespace vizer {

bool PresentedFrame::apply(const Screen& screen, std::span<const FrameRect> changed) {
  const bool same_shape = screen.mode() == Mode::graphics && mode_ == Mode::graphics &&
                          frame_.width == Screen::width && frame_.height == Screen::height;
  mode_ = screen.mode();
  if (!same_shape) {
    // A first present, a change of mode, or text: the whole picture, which
    // in text mode is only 2,000 cells to draw.
    frame_ = frame_of(screen);
    const auto cells = screen.text_cells();
    cells_.assign(cells.begin(), cells.end());
    return true;
  }
  const auto pixels = screen.pixels();
  for (const FrameRect& area : changed) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      const auto offset = static_cast<std::ptrdiff_t>(y * Screen::width + area.x);
      std::copy_n(pixels.begin() + offset, area.width, frame_.pixels.begin() + offset);
    }
  }
  return false;
}

}  // namespace vizer
