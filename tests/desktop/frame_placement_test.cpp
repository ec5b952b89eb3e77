/*
 * Runs frame_placement over a table of frame and output sizes and compares the whole rectangle,
 * left, top, width and height, so that a wrong size and a wrong offset both fail.
 */
#include <gtest/gtest.h>

#include "desktop/scaling.h"

namespace vizer {
namespace {

// The scaling comes last with a default, so the integer rows can leave it out.
struct PlacementCase {
  int frame_w, frame_h, out_w, out_h;
  Placement expected;
  Scaling scaling = Scaling::integer;
};

class FramePlacement : public ::testing::TestWithParam<PlacementCase> {};

// Integer: the largest whole factor, centred. Sharp: the largest 4:3
// rectangle, centred, whatever the frame's shape.
TEST_P(FramePlacement, CentredAtTheScalingsSize) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(frame_placement(c.frame_w, c.frame_h, c.out_w, c.out_h, c.scaling), c.expected);
}

// At 1919x1080 the height allows 2.25 times, so the factor is 2 and the left edge (1919 - 1280) /
// 2 = 319, rounded down. An output smaller than the frame shrinks it instead. Sharp at 1280x800
// gives 800 * 4 / 3 = 1066 wide, also rounded down, and (1280 - 1066) / 2 = 107.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FramePlacement,
    ::testing::Values(PlacementCase{640, 480, 640, 480, {0, 0, 640, 480}},
                      PlacementCase{640, 480, 1280, 960, {0, 0, 1280, 960}},
                      PlacementCase{640, 480, 1300, 1000, {10, 20, 1280, 960}},
                      PlacementCase{640, 480, 1919, 1080, {319, 60, 1280, 960}},  // not 2.25
                      PlacementCase{640, 400, 1280, 960, {0, 80, 1280, 800}},     // text mode
                      PlacementCase{640, 480, 320, 480, {0, 120, 320, 240}},      // too small
                      PlacementCase{640, 480, 640, 240, {160, 0, 320, 240}},
                      PlacementCase{640, 480, 1366, 768, {171, 0, 1024, 768}, Scaling::sharp},
                      PlacementCase{640, 480, 1280, 800, {107, 0, 1066, 800}, Scaling::sharp},
                      PlacementCase{640, 480, 3840, 2160, {480, 0, 2880, 2160}, Scaling::sharp},
                      PlacementCase{640, 400, 1920, 1080, {240, 0, 1440, 1080}, Scaling::sharp},
                      PlacementCase{640, 480, 1300, 2000, {0, 512, 1300, 975}, Scaling::sharp},
                      PlacementCase{640, 480, 320, 300, {0, 30, 320, 240}, Scaling::sharp}));

}  // namespace
}  // namespace vizer
