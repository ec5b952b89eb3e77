#pragma once
// Drawing the game's frame into an SDL surface: scaled by the largest whole
// factor that fits (nearest neighbour), centred on black.

#include <SDL.h>

#include "host/host.h"
#include "output/frame.h"

namespace vizer {

// Where a frame of frame_w x frame_h goes in an output of out_w x out_h: the
// largest whole multiple that fits, centred; scaled down keeping its shape
// when even one times does not fit.
SDL_Rect frame_placement(int frame_w, int frame_h, int out_w, int out_h);

// Fills the whole of target: black, with the frame at frame_placement in the
// palette's colours, each target pixel taking its nearest frame pixel.
void draw_frame(const Frame& frame, SDL_Surface& target);

// Draws only the target pixels whose nearest frame pixel lies in `area`, as
// draw_frame would draw them; returns the target rectangle drawn (empty
// when none).
SDL_Rect draw_frame_area(const Frame& frame, SDL_Surface& target, const FrameRect& area);

}  // namespace vizer
