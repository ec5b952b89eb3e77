#pragma once
// Drawing the game's frame into an SDL surface, centred on black, in either
// scaling: integer, by the largest whole factor that fits (nearest
// neighbour); or sharp, by the largest whole factor that fits and then
// smoothly (bilinearly) to the largest 4:3 rectangle that fits.

#include <SDL.h>

#include <vector>

#include "desktop/scaling.h"
#include "host/host.h"
#include "output/frame.h"

namespace vizer {

// One output column (or row) of the sharp scaling: a mix of two neighbouring
// frame columns, `weight` 256ths of the second.
struct SharpSample {
  int first = 0;
  int second = 0;
  int weight = 0;  // 0..256
  friend bool operator==(const SharpSample&, const SharpSample&) = default;
};

// The samples of the `output` pixels of one side of the placement for the
// `source` pixels of that side of the frame: the frame enlarged by its
// whole_factor (desktop/scaling.h), each output pixel then taking
// the enlarged picture at its centre, bilinearly. With the factor's own size
// every sample is a whole frame pixel.
std::vector<SharpSample> sharp_samples(int source, int output);

// Draws frames into a target surface, centred on black, in its scaling:
// integer, each target pixel taking its nearest frame pixel; sharp, each
// mixing the frame pixels of its SharpSamples. The placement and the
// samples are worked out once for a frame size, a target size and a scaling.
class FrameDrawer {
 public:
  explicit FrameDrawer(Scaling scaling = Scaling::sharp) : scaling_(scaling) {}

  Scaling scaling() const { return scaling_; }
  void set_scaling(Scaling scaling) { scaling_ = scaling; }

  // Fills the whole of target: black, with the frame at its placement.
  void draw(const Frame& frame, SDL_Surface& target);
  // Draws only the target pixels that the frame's `area` makes, as draw
  // would draw them; returns the target rectangle drawn (empty when none).
  SDL_Rect draw_area(const Frame& frame, SDL_Surface& target, const FrameRect& area);

 private:
  // The placement (and for sharp the samples) for this frame, target and
  // scaling, worked out anew when one of them changed.
  void fit(const Frame& frame, const SDL_Surface& target);
  SDL_Rect draw_integer_area(const Frame& frame, SDL_Surface& target, const FrameRect& area) const;
  SDL_Rect draw_sharp_area(const Frame& frame, SDL_Surface& target, const FrameRect& area) const;

  Scaling scaling_;
  Scaling fitted_scaling_ = Scaling::sharp;
  int frame_w_ = 0;
  int frame_h_ = 0;
  int target_w_ = 0;
  int target_h_ = 0;
  SDL_Rect place_{};
  std::vector<SharpSample> columns_;
  std::vector<SharpSample> rows_;
};

}  // namespace vizer
