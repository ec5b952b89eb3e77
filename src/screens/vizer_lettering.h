#pragma once
// The red VIZER lettering of the title screen and the header band: each
// letter an outline in colour 4 filled in colour 4, drawn from a start point
// at its lower left. The two screens draw it with the same strings at
// different scales and places.

#include <array>
#include <string_view>

#include "display/screen.h"

namespace vizer {

namespace lettering {

inline constexpr std::string_view v = "c4 ta0r2e11u13l4d11g8h8u11l4d13f11 be2 p4,4 bg2br19";
inline constexpr std::string_view i = "c4 br12 u4l4u16r4u4l12d4r4d16l4d4r12 bh2 p4,4";
inline constexpr std::string_view z = "c4 br24 u4l17e16r1u4l24d4r17g16l1d4r24 bh2 p4,4";
inline constexpr std::string_view e = "c4 br22 u4l18u6r14u4l14u6r18u4l22d24r22 bh2 p4,4";
inline constexpr std::string_view r =
    "c4 br4 u10 r4 f10 r4 u2 h8 r4 e4 u6 h4 l18 d24 r4 bu14 r12e2u2h2l12d6 bg2 p4,4";

}  // namespace lettering

// Where and how large one screen draws the lettering. The V starts at the
// left end of its base, plotted in the foreground colour, which its first
// stroke covers; I, Z, E and R each start `steps` to the right of the one
// before, the first at first_letter plus its step.
struct LetteringLayout {
  Point v_start;
  std::string_view v_scale;
  std::string_view letter_scale;
  Point first_letter;
  std::array<int, 4> steps;
  int letter_plot_colour;
};

void draw_vizer_lettering(Screen& screen, const LetteringLayout& layout);

}  // namespace vizer
