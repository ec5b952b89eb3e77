#pragma once
// The vertical caption between the grid and the message panel: the product
// line, QUORVELLE and CROSSWORD with a filled diamond between them, drawn
// under a turn of -90 degrees so that it runs down the screen with the tops
// of its letters to the right.
//
// The glyphs are written upright: each starts at its lower left and ends
// where the next one begins. Capitals are 11 pixels tall and 5 wide (the W
// 7), 2 pixels apart; that fits the 15-pixel strip beside the grid.

#include <string_view>

namespace vizer::caption {

inline constexpr std::string_view Q = "br1r2e1u8h1l2g1d8f1bu2br1f3be1br1";
inline constexpr std::string_view U = "bu10d9f1r2e1u9bd10br3";
inline constexpr std::string_view O = "br1r2e1u8h1l2g1d8f1br6";
inline constexpr std::string_view R = "u10r3f1d3g1l3br2f2d3br3";
inline constexpr std::string_view V = "bu10d8f2e2u8bd10br3";
inline constexpr std::string_view E = "nr4u5nr3u5r4bd10br3";
inline constexpr std::string_view L = "bu10d10r4br3";
inline constexpr std::string_view C = "br4bu1g1l2h1u8e1r2f1bd9br3";
inline constexpr std::string_view S = "bu1f1r2e1u3h1l2h1u3e1r2f1bd9br3";
inline constexpr std::string_view W = "bu10d8f2e1nu4f1e2u8bd10br3";
inline constexpr std::string_view D = "u10r3f1d8g1l3br7";
// A diamond filled in its own red, set off by a wider gap on each side.
inline constexpr std::string_view diamond = "br2bu5e2f2g2h2br2p4,4bd5br7";

}  // namespace vizer::caption
