#pragma once
// How the window and the page show the game's frame: the two ways a player
// may choose, by the names the command line, vizer.conf, the title bar and
// the page's button use, and where each puts the frame.

#include <algorithm>
#include <optional>
#include <string_view>

namespace vizer {

enum class Scaling {
  // The frame enlarged by the largest whole factor that fits, then smoothly
  // to the largest 4:3 rectangle that fits: crisp, and filling the screen.
  sharp,
  // The largest whole factor that fits, nearest neighbour, on black.
  integer,
};

constexpr std::string_view scaling_name(Scaling scaling) {
  return scaling == Scaling::sharp ? "sharp" : "integer";
}

// "sharp" or "integer"; nothing for anything else.
constexpr std::optional<Scaling> scaling_of(std::string_view name) {
  if (name == scaling_name(Scaling::sharp)) return Scaling::sharp;
  if (name == scaling_name(Scaling::integer)) return Scaling::integer;
  return std::nullopt;
}

// The other one, as the window's key switches it.
constexpr Scaling other_scaling(Scaling scaling) {
  return scaling == Scaling::sharp ? Scaling::integer : Scaling::sharp;
}

// A rectangle of an output, in its pixels.
struct Placement {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool operator==(const Placement&) const = default;
};

// Where a frame of frame_w x frame_h goes in an output of out_w x out_h
// pixels, centred. Integer: the largest whole multiple that fits; scaled
// down keeping its shape when even one times does not fit. Sharp: the
// largest 4:3 rectangle that fits, whatever the frame's own shape (the end
// screen's 400 lines fill the same picture as the 480 of the graphics
// screen).
constexpr Placement frame_placement(int frame_w, int frame_h, int out_w, int out_h,
                                    Scaling scaling) {
  if (scaling == Scaling::sharp) {
    // The largest 4:3 rectangle that fits: the side that fits worse decides.
    int w = out_w;
    int h = out_w * 3 / 4;
    if (h > out_h) {
      h = out_h;
      w = out_h * 4 / 3;
    }
    return {(out_w - w) / 2, (out_h - h) / 2, w, h};
  }
  const int factor = std::min(out_w / frame_w, out_h / frame_h);
  int w = frame_w * factor;
  int h = frame_h * factor;
  if (factor == 0) {
    // Scale down: the side that fits worse decides.
    if (out_w * frame_h < out_h * frame_w) {
      w = out_w;
      h = out_w * frame_h / frame_w;
    } else {
      h = out_h;
      w = out_h * frame_w / frame_h;
    }
  }
  return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

// The largest whole factor by which `source` pixels fit in `output`, and at
// least 1: sharp scaling enlarges the frame by it before it smooths the
// rest of the way.
constexpr int whole_factor(int source, int output) {
  return std::max(1, output / source);
}

}  // namespace vizer
