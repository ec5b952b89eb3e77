#pragma once
// A host's own copy of what the game last presented, kept up to date from the
// changed areas alone, so that the host can show it, redraw it or save it at
// any time without reaching back into the game.

#include <span>

#include "display/screen.h"
#include "host/host.h"
#include "output/frame.h"

namespace vizer {

class PresentedFrame {
 public:
  // Takes the changed areas from the screen being presented; true when the
  // whole picture was taken anew instead (the first time, after a change of
  // mode, and in text mode), so that a host must show all of it again.
  bool apply(const Screen& screen, std::span<const FrameRect> changed);

  // The picture: 640 x 480 in graphics mode, 640 x 400 in text mode; empty
  // before the first present.
  const Frame& frame() const { return frame_; }
  Mode mode() const { return mode_; }
  // The text screen's cells, as presented (text mode only).
  std::span<const TextCell> text_cells() const { return cells_; }

 private:
  Frame frame_;
  Mode mode_ = Mode::graphics;
  std::vector<TextCell> cells_;
};

}  // namespace vizer
