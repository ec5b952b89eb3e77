#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen_fixture.h"

namespace vizer::testing {
namespace {

// The frame of the fill tests: a colour-4 outline at (10,10)-(50,30), so the
// inside is x 11..49, y 11..29 (39 x 19 pixels).
constexpr int inside_x1 = 11, inside_y1 = 11, inside_x2 = 49, inside_y2 = 29;
constexpr int inside_pixels = 39 * 19;

class FloodFill : public ScreenTest {
 protected:
  void frame(int inside_colour) {
    screen.fill_box(at(10, 10), at(50, 30), inside_colour);
    screen.draw_box(at(10, 10), at(50, 30), 4);
  }
  int inside(int colour) const {
    return count_in(colour, inside_x1, inside_y1, inside_x2, inside_y2);
  }
};

TEST_F(FloodFill, FillsAClosedFrameAndSetsPenAndDrawingColour) {
  frame(0);
  screen.flood_fill(at(20, 20), 2, 4);
  EXPECT_EQ(inside(2), inside_pixels);
  EXPECT_EQ(count(2), inside_pixels);
  EXPECT_EQ(screen.pen_x(), 20);
  EXPECT_EQ(screen.pen_y(), 20);
  EXPECT_EQ(screen.drawing_colour(), 2);
  EXPECT_TRUE(failures.empty());
}

TEST_F(FloodFill, StartPixelOfTheBorderColourPaintsNothing) {
  frame(0);
  screen.flood_fill(at(10, 20), 2, 4);
  EXPECT_EQ(count(2), 0);
  EXPECT_TRUE(failures.empty());
}

TEST_F(FloodFill, StartOutsideTheViewportPaintsNothingAndDoesNotFail) {
  screen.set_viewport(100, 100, 200, 200);
  screen.flood_fill(at(-5, 0), 2);
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(screen.pen_x(), 95);
  EXPECT_TRUE(failures.empty());
}

TEST_F(FloodFill, StaysInsideTheViewport) {
  screen.set_viewport(100, 100, 200, 200);
  screen.flood_fill(at(50, 50), 3);
  EXPECT_EQ(count(3), 101 * 101);
  EXPECT_EQ(count_in(3, 100, 100, 200, 200), 101 * 101);
}

TEST_F(FloodFill, DefaultPaintIsTheForegroundAndDefaultBorderThePaint) {
  frame(0);
  screen.set_text_colour(4);
  screen.flood_fill(at(20, 20));
  EXPECT_EQ(inside(4), inside_pixels);
  EXPECT_EQ(count(4), 41 * 21);
}

TEST_F(FloodFill, AStartRowAlreadyInThePaintColourStillSpreadsBothWays) {
  // Erasing a square: the start row is grey already, the rest is not.
  frame(8);
  screen.draw_line(at(11, 20), at(49, 20), 7);
  screen.plot(at(20, 20), 7);
  screen.flood_fill_at_pen(7, 4);
  EXPECT_EQ(inside(7), inside_pixels);
}

TEST_F(FloodFill, RowsAlreadyInThePaintColourStopTheFill) {
  frame(2);
  screen.draw_line(at(11, 20), at(49, 20), 8);
  screen.draw_line(at(11, 25), at(49, 25), 8);
  screen.flood_fill(at(20, 20), 2, 4);
  EXPECT_EQ(count_in(2, inside_x1, 20, inside_x2, 20), 39);
  EXPECT_EQ(count_in(8, inside_x1, 25, inside_x2, 25), 39);
}

TEST_F(FloodFill, EveryRowWithSomethingToChangeIsFilled) {
  frame(2);
  for (int y = inside_y1; y <= inside_y2; ++y) {
    screen.plot(at(inside_x1 + (y * 7) % 39, y), 8);
  }
  screen.flood_fill(at(30, 15), 2, 4);
  EXPECT_EQ(inside(2), inside_pixels);
}

TEST_F(FloodFill, TurnsBackRoundAWall) {
  // A wall from the top of the frame down to row 26 splits the inside into
  // two arms joined at the bottom: the fill goes down one arm and up the
  // other.
  frame(0);
  screen.draw_line(at(30, 10), at(30, 26), 4);
  screen.draw_line(at(40, 14), at(40, 30), 4);  // and a second one from below
  screen.flood_fill(at(20, 15), 2, 4);
  EXPECT_EQ(inside(0), 0);
  EXPECT_EQ(inside(2), inside_pixels - 16 - 16);
}

TEST_F(FloodFill, SpreadsBackLeftUnderAnOverhang) {
  // Start right of a wall hanging from the top; the area left of it can
  // only be reached by turning back left under the wall's end.
  frame(0);
  screen.draw_line(at(20, 10), at(20, 25), 4);
  screen.flood_fill(at(45, 12), 2, 4);
  EXPECT_EQ(inside(0), 0);
}

TEST_F(FloodFill, PassesThroughDarkShadeOfThePaintColour) {
  // The message panel: a red frame, green inside, a block of green dark
  // shade characters and black cells; filling green bounded by red from the
  // first shade row turns the whole inside green.
  screen.set_viewport(0, 0, 639, 479, 4);
  screen.fill_box(at(33, 40), at(206, 150), 2);
  screen.set_text_colour(2);
  for (int row = 4; row <= 9; ++row) {
    screen.locate(row, 6);
    screen.print_text(std::string(20, '\xB2'), false);
  }
  screen.set_text_colour(14);
  screen.locate(6, 10);
  screen.print_text("  A NOTICE  ", false);
  screen.flood_fill(at(44, 48), 2, 4);
  EXPECT_EQ(count_in(2, 33, 40, 206, 150), 174 * 111);
}

TEST_F(FloodFill, AComb_FillsOrFailsWithOutOfMemory) {
  // Every other row is cut into single-pixel spans: a shape that gives the
  // work list many entries at once. The fill must either complete or stop
  // with failure 7; it never grows without bound.
  for (int y = 1; y < Screen::height; y += 2) {
    for (int x = 1; x < Screen::width; x += 2) screen.plot(at(x, y), 4);
  }
  screen.flood_fill(at(0, 0), 2, 4);
  if (failures.empty()) {
    EXPECT_EQ(count(0), 0);
  } else {
    EXPECT_EQ(failures, std::vector<int>{failure::out_of_memory});
  }
}

TEST_F(FloodFill, AFullScreenFillPaintsEveryPixel) {
  screen.flood_fill(at(320, 240), 1);
  EXPECT_EQ(count(1), Screen::width * Screen::height);
  screen.flood_fill(at(0, 479), 9);
  EXPECT_EQ(count(9), Screen::width * Screen::height);
}

}  // namespace
}  // namespace vizer::testing
