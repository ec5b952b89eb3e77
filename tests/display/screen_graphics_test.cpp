/*
 * Checks the drawing side of Screen: how logical points become pixels, where the pen ends up,
 * which pixels a shape lights and which calls are refused. A logical point is scaled by the
 * window, if one is set, and offset by the viewport's corner; drawing is then clipped to the
 * viewport while the pen keeps the unclipped position. Most checks are tables of cases, each run
 * on a fresh fixture Screen already in graphics mode. Failures do not stop a test: the fixture's
 * trap collects their numbers, so each test can compare the list after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/screen_fixture.h"

namespace vizer::testing {
namespace {

// --- Mapping logical points to pixels ---------------------------------------

struct Viewport {
  // Inclusive screen pixels: 0 to 639 is 640 columns wide.
  int x1, y1, x2, y2;
};

// One logical point and the pixel it must reach. The expected pixel is in screen coordinates, with
// the viewport's corner already added.
struct MappingCase {
  const char* name;
  Viewport viewport;
  bool window;  // set_window (0,0)-(639,479) after the viewport
  double x, y;
  int pixel_x, pixel_y;
};

// Takes the screen and the failure list from ScreenTest and adds the table row, so each case
// starts with a new Screen.
class Mapping : public ScreenTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(Mapping, PlotPutsThePenOnThePixel) {
  const MappingCase& c = GetParam();
  screen.set_viewport(c.viewport.x1, c.viewport.y1, c.viewport.x2, c.viewport.y2);
  // The window has the size of the whole screen, so in a smaller viewport it shrinks the picture;
  // in a full-screen viewport it changes nothing but still goes through the scaling.
  if (c.window) screen.set_window(0, 0, 639, 479);
  screen.plot({c.x, c.y}, 9);
  EXPECT_EQ(screen.pen_x(), c.pixel_x);
  EXPECT_EQ(screen.pen_y(), c.pixel_y);
  // The pen alone would not show that the dot was drawn, so the pixel under it is read back as
  // well.
  EXPECT_EQ(screen.pixel(c.pixel_x, c.pixel_y), 9);
  EXPECT_TRUE(failures.empty());
}

// With a window, the scaled distance is rounded and added to the viewport's corner.
// BoardPanelSeed: y 40 * 420 / 479 is 35.07, which gives 35, and 59 + 35 is 94. BandLowerLeft: 460
// * 55 / 479 is 52.8, which gives 53. Without a window the point is just an offset, so (5, 6) from
// (100, 50) is (105, 56). Y grows downwards in both cases.
INSTANTIATE_TEST_SUITE_P(
    Windows, Mapping,
    ::testing::Values(
        MappingCase{"BandNoWindow", {0, 0, 639, 55}, false, 120, 55, 120, 55},
        MappingCase{"BandLowerLeft", {0, 0, 639, 55}, true, 20, 460, 20, 53},
        MappingCase{"WholeScreenNoWindow", {0, 0, 639, 479}, false, 0, 479, 0, 479},
        MappingCase{"BandWindowBottom", {0, 0, 639, 55}, true, 0, 479, 0, 55},
        MappingCase{"BoardOrigin", {0, 59, 639, 479}, true, 0, 0, 0, 59},
        MappingCase{"BoardPanelSeed", {0, 59, 639, 479}, true, 392, 40, 392, 94},
        MappingCase{"BoardRoundsUp", {0, 59, 639, 479}, true, 352, 328, 352, 347},
        MappingCase{"BoardCorner", {0, 59, 639, 479}, true, 639, 479, 639, 479},
        MappingCase{"NoWindowFromViewportCorner", {100, 50, 300, 200}, false, 5, 6, 105, 56},
        // Halves go to the even neighbour.
        MappingCase{"HalfDown", {0, 0, 639, 479}, false, 2.5, 3.5, 2, 4},
        MappingCase{"HalfUp", {10, 10, 639, 479}, false, 0.5, 1.5, 10, 12},
        MappingCase{"HalfNegative", {0, 0, 639, 479}, true, -0.5, 10.5, 0, 10},
        // The point is single precision: 2.5000000001 is 2.5, which rounds to 2.
        MappingCase{"SinglePrecisionPoint", {0, 0, 639, 479}, false, 2.5000000001, 0, 2, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScreenTest, WindowProductsRoundHalfToEven) {
  // 639 / 1278 and 479 / 958 are exactly one half.
  screen.set_window(0, 0, 1278, 958);
  // Halved, the x values 1, 3 and 5 are 0.5, 1.5 and 2.5 and must give 0, 2 and 2. Rounding halves
  // up would give 1, 2 and 3, and cutting them off 0, 1 and 2, so the three points tell the
  // methods apart.
  const std::vector<std::pair<Point, std::pair<int, int>>> cases{
      {{1, 5}, {0, 2}}, {{3, 7}, {2, 4}}, {{5, 1}, {2, 0}}};
  for (const auto& [point, pixel] : cases) {
    screen.plot(point);
    EXPECT_EQ(screen.pen_x(), pixel.first) << point.x;
    EXPECT_EQ(screen.pen_y(), pixel.second) << point.y;
  }
}

// The corners are given in reverse. Were they not sorted, y would run the other way and the first
// point would not land on row 94.
TEST_F(ScreenTest, WindowBoundsAreSortedAndTheWindowSurvivesAViewportChange) {
  screen.set_window(639, 479, 0, 0);
  screen.set_viewport(0, 59, 639, 479);
  screen.plot(at(392, 40));
  // The window was set before the viewport, yet it is scaled to the new one: 59 + 40 * 420 / 479
  // rounds to 94.
  EXPECT_EQ(screen.pen_y(), 94);
  screen.reset_window();
  screen.plot(at(392, 40));
  // Without the window the viewport still applies, so the row is plainly 59 + 40.
  EXPECT_EQ(screen.pen_y(), 99);
}

// 40000 is more than 32767, the largest signed 16-bit value. The failure must come before the pen
// moves, so the pen still has the x of the first plot.
TEST_F(ScreenTest, AMappedPointBeyondSixteenBitsOverflows) {
  screen.plot(at(10, 10));
  screen.plot({40000, 0});
  EXPECT_EQ(failures, std::vector<int>{failure::overflow});
  EXPECT_EQ(screen.pen_x(), 10);
}

// --- Viewport and pen -----------------------------------------------------------

struct PenCase {
  // The name becomes part of the test's name, so it must be unique in its table and made of
  // letters, digits or underscores.
  const char* name;
  std::function<void(Screen&)> act;
  int pen_x, pen_y;
};

class PenAfter : public ScreenTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenAfter, ViewportOperation) {
  // Puts the pen away from any centre, so an operation that should move it cannot pass by leaving
  // it alone.
  screen.plot(at(5, 5));
  GetParam().act(screen);
  EXPECT_EQ(screen.pen_x(), GetParam().pen_x);
  EXPECT_EQ(screen.pen_y(), GetParam().pen_y);
  EXPECT_TRUE(failures.empty());
}

// Setting, resetting or clearing a viewport puts the pen at the centre of the area concerned. For
// Inset that is (30 + 622) / 2 = 326 and (40 + 399) / 2 = 219.5, which becomes 220. The whole
// screen gives 319.5 and 239.5, hence 320 and 240.
INSTANTIATE_TEST_SUITE_P(
    Centres, PenAfter,
    ::testing::Values(
        PenCase{"BoardArea", [](Screen& s) { s.set_viewport(0, 59, 639, 479); }, 320, 269},
        PenCase{"Inset", [](Screen& s) { s.set_viewport(30, 40, 622, 399); }, 326, 220},
        PenCase{"SwappedCorners", [](Screen& s) { s.set_viewport(622, 399, 30, 40); }, 326, 220},
        PenCase{"ResetViewport",
                [](Screen& s) {
                  s.set_viewport(30, 40, 622, 399);
                  s.reset_viewport();
                },
                320, 240},
        PenCase{"ClearViewport",
                [](Screen& s) {
                  s.set_viewport(30, 40, 622, 399);
                  // Moves the pen off the centre that set_viewport gave it; otherwise the clear
                  // would have nothing to prove.
                  s.plot({1, 1});
                  s.clear_viewport();
                },
                326, 220},
        PenCase{"ClearScreen",
                [](Screen& s) {
                  s.set_viewport(30, 40, 622, 399);
                  s.plot({1, 1});
                  // Unlike clear_viewport, this centres the pen on the whole screen although a
                  // viewport is set.
                  s.clear_screen();
                },
                320, 240},
        PenCase{"SetWindowKeepsPen", [](Screen& s) { s.set_window(0, 0, 100, 100); }, 5, 5}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScreenTest, ViewportFillPaintsExactlyTheViewport) {
  screen.set_viewport(30, 40, 622, 399, 7);
  // Both corners are inclusive: 622 - 30 + 1 = 593 columns and 399 - 40 + 1 = 360 rows. The count
  // over the whole screen shows that nothing outside was painted, the count within the rectangle
  // that nothing inside was missed.
  EXPECT_EQ(count(7), 593 * 360);
  EXPECT_EQ(count_in(7, 30, 40, 622, 399), 593 * 360);
  EXPECT_EQ(screen.drawing_colour(), 7);
}

TEST_F(ScreenTest, ViewportBorderLiesJustOutsideAndIsClippedByTheScreen) {
  screen.set_viewport(10, 10, 20, 20, 1, 4);
  EXPECT_EQ(count(1), 11 * 11);
  // The border is the ring from 9 to 21, one pixel outside the viewport. Its four sides have 13
  // pixels each, and the four corners would otherwise be counted twice, which leaves 48.
  EXPECT_EQ(count(4), 13 * 4 - 4);
  EXPECT_EQ(screen.pixel(9, 9), 4);
  EXPECT_EQ(screen.pixel(21, 21), 4);
  EXPECT_EQ(screen.drawing_colour(), 4);

  // This viewport touches the top, left and right of the screen, so three sides of its border fall
  // outside and just row 11 is visible. With no fill colour given, the border alone sets pixels.
  screen.set_viewport(0, 0, 639, 10, std::nullopt, 12);
  EXPECT_EQ(count(12), 640);
  EXPECT_EQ(count_in(12, 0, 11, 639, 11), 640);
}

TEST_F(ScreenTest, ClearViewportBlanksOnlyTheViewportAndKeepsTheTextCursor) {
  screen.set_viewport(0, 0, 639, 479, 6);
  screen.set_viewport(100, 100, 199, 149, 3);
  screen.locate(5, 7);
  screen.set_text_colour(11);
  // The cursor was moved and the text colour changed first, so the checks below can tell kept from
  // reset: the cursor stays at (5, 7), while the drawing colour goes from the fill's 3 to the
  // foreground 11.
  screen.clear_viewport();
  EXPECT_EQ(count_in(0, 100, 100, 199, 149), 100 * 50);
  EXPECT_EQ(count(6), 640 * 480 - 100 * 50);
  EXPECT_EQ(screen.cursor_row(), 5);
  EXPECT_EQ(screen.cursor_column(), 7);
  EXPECT_EQ(screen.drawing_colour(), 11);

  // The viewport is still set here, but the whole screen is blanked and the cursor goes home.
  screen.clear_screen();
  EXPECT_EQ(count(0), 640 * 480);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

// With no viewport the call acts on the whole screen and also sends the text cursor home, which it
// does not do when a viewport is set.
TEST_F(ScreenTest, ClearViewportWithoutAViewportClearsTheScreen) {
  screen.set_viewport(0, 0, 639, 479, 6);
  screen.reset_viewport();
  screen.locate(5, 7);
  screen.clear_viewport();
  EXPECT_EQ(count(0), 640 * 480);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
}

TEST_F(ScreenTest, PlotOutsideTheViewportMovesThePenOnly) {
  screen.set_viewport(100, 100, 200, 200);
  // The pen goes to 100 - 10 = 90 on both axes although nothing can be drawn there, and the colour
  // is still taken over.
  screen.plot(at(-10, -10), 5);
  EXPECT_EQ(count(5), 0);
  EXPECT_EQ(screen.pen_x(), 90);
  EXPECT_EQ(screen.pen_y(), 90);
  EXPECT_EQ(screen.drawing_colour(), 5);
  // The b prefix moves without drawing, so the pen goes from (90, 90) to (90, 110), and r30 then
  // draws to x 120. Columns 90 to 99 are clipped, which leaves 100 to 120, or 21 pixels. This
  // works only if the pen was not pulled to the viewport's edge.
  screen.draw_turtle("bd20r30");
  EXPECT_EQ(screen.pen_x(), 120);
  EXPECT_EQ(screen.pen_y(), 110);
  EXPECT_EQ(count_in(5, 100, 110, 120, 110), 21);
  EXPECT_EQ(count(5), 21);
}

// --- Lines, boxes, clipping --------------------------------------------------------

struct DrawCase {
  const char* name;
  // Gets coordinates relative to the viewport, while the expected values below are screen pixels,
  // 100 further on both axes.
  std::function<void(Screen&)> draw;
  int lit;                 // pixels of colour 9 afterwards
  int pen_x, pen_y;        // where the pen ends
  std::vector<Point> on;   // screen pixels that must be lit
  std::vector<Point> off;  // screen pixels that must not be
};

class Drawing : public ScreenTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Drawing, LightsItsPixelsInsideTheViewport) {
  const DrawCase& c = GetParam();
  // No fill colour, so the screen stays black and whatever has colour 9 was drawn by the case.
  screen.set_viewport(100, 100, 200, 200);
  c.draw(screen);
  EXPECT_EQ(count(9), c.lit);
  EXPECT_EQ(screen.pen_x(), c.pen_x);
  EXPECT_EQ(screen.pen_y(), c.pen_y);
  for (const Point& p : c.on) {
    EXPECT_EQ(screen.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), 9) << p.x << "," << p.y;
  }
  for (const Point& p : c.off) {
    // Asks just for a colour other than 9, whatever the background is.
    EXPECT_NE(screen.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), 9) << p.x << "," << p.y;
  }
  // Each case draws with colour 9 explicitly, and that colour must remain as the drawing colour.
  EXPECT_EQ(screen.drawing_colour(), 9);
  EXPECT_TRUE(failures.empty());
}

// Both end points are lit, so a line over a distance of 10 has 11 pixels. The pen ends at the last
// point given, before clipping.
INSTANTIATE_TEST_SUITE_P(Shapes, Drawing,
                         ::testing::Values(DrawCase{"Horizontal",
                                                    [](Screen& s) {
                                                      s.draw_line({10, 10}, {20, 10}, 9);
                                                    },
                                                    11,
                                                    120,
                                                    110,
                                                    {{110, 110}, {120, 110}},
                                                    {{109, 110}, {121, 110}}},
                                           DrawCase{"VerticalUpwards",
                                                    [](Screen& s) {
                                                      // Drawn from the lower point to the upper one; the
                                                      // pen must end at the top, not at the larger y.
                                                      s.draw_line({10, 20}, {10, 15}, 9);
                                                    },
                                                    6,
                                                    110,
                                                    115,
                                                    {{110, 115}, {110, 120}},
                                                    {}},
                                           DrawCase{"Diagonal",
                                                    [](Screen& s) {
                                                      s.draw_line({0, 10}, {10, 0}, 9);
                                                    },
                                                    11,
                                                    110,
                                                    100,
                                                    {{100, 110}, {105, 105}, {110, 100}},
                                                    {{101, 110}}},
                                           DrawCase{"SinglePixel",
                                                    [](Screen& s) {
                                                      s.draw_line({3, 3}, {3, 3}, 9);
                                                    },
                                                    1,
                                                    103,
                                                    103,
                                                    {{103, 103}},
                                                    {}},
                                           DrawCase{"ClippedAtBothEdges",
                                                    [](Screen& s) {
                                                      // Runs from x 50 to 250 on the screen, of which 100
                                                      // to 200 is visible: 101 pixels. The pen still ends
                                                      // at 250.
                                                      s.draw_line({-50, 50}, {150, 50}, 9);
                                                    },
                                                    101,
                                                    250,
                                                    150,
                                                    {{100, 150}, {200, 150}},
                                                    {{99, 150}, {201, 150}}},
                                           DrawCase{"FromThePen",
                                                    [](Screen& s) {
                                                      s.plot({10, 10}, 9);
                                                      // Starts on the pixel just plotted, which is counted
                                                      // once: rows 110 to 130 are 21 pixels.
                                                      s.draw_line_from_pen({10, 30}, 9);
                                                    },
                                                    21,
                                                    110,
                                                    130,
                                                    {{110, 110}, {110, 130}},
                                                    {}},
                                           DrawCase{"FromThePenAfterATurtleString",
                                                    [](Screen& s) {
                                                      s.plot({10, 10}, 9);
                                                      // A blank move of 5, so the next line starts at x
                                                      // 115 and not at the plotted point. The plotted
                                                      // pixel and the 11 of the line make 12.
                                                      s.draw_turtle("br5");
                                                      s.draw_line_from_pen({15, 20}, 9);
                                                    },
                                                    12,
                                                    115,
                                                    120,
                                                    {{115, 110}, {115, 120}},
                                                    {}},
                                           DrawCase{
                                               "Box",
                                               [](Screen& s) {
                                                 // Two rows of 11 pixels and, between them, 4 more
                                                 // rows with a pixel on either side: 30 in all. The
                                                 // inside stays empty.
                                                 s.draw_box({10, 10}, {20, 15}, 9);
                                               },
                                               2 * 11 + 2 * 4,
                                               120,
                                               115,
                                               {{110, 110}, {120, 115}, {110, 115}, {120, 110}},
                                               {{115, 112}}},
                                           DrawCase{"BoxAcrossTheEdge",
                                                    [](Screen& s) {
                                                      // The left side lies at x 90 and vanishes; it must
                                                      // not be drawn along the viewport's edge instead,
                                                      // hence the dark pixel at (100, 115). What remains
                                                      // is 11 pixels each of the top and bottom rows and 9
                                                      // of the right side.
                                                      s.draw_box({-10, 10}, {10, 20}, 9);
                                                    },
                                                    11 + 11 + 9,
                                                    110,
                                                    120,
                                                    {{100, 110}, {110, 115}},
                                                    {{100, 115}}},
                                           DrawCase{"FillBoxCornersInAnyOrder",
                                                    [](Screen& s) {
                                                      // The corners are sorted for filling, but the pen
                                                      // goes to the second corner as given, here the upper
                                                      // left.
                                                      s.fill_box({20, 15}, {10, 10}, 9);
                                                    },
                                                    11 * 6,
                                                    110,
                                                    110,
                                                    {{110, 110}, {120, 115}},
                                                    {}},
                                           DrawCase{"FillBoxClipped",
                                                    [](Screen& s) {
                                                      // Columns 80 to 400 and rows 80 to 105 are cut to
                                                      // 100 to 200 and 100 to 105, or 101 * 6 pixels,
                                                      // while the pen goes to the uncut corner (400, 105).
                                                      s.fill_box({-20, -20}, {300, 5}, 9);
                                                    },
                                                    101 * 6,
                                                    400,
                                                    105,
                                                    {{100, 100}, {200, 105}},
                                                    {{200, 106}}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Too large a colour is limited, not refused, unlike a negative one. One plotted pixel and the
// three of the line make 4.
TEST_F(ScreenTest, ColourAboveFifteenIsFifteen) {
  screen.plot(at(1, 1), 20);
  screen.draw_line(at(3, 3), at(5, 3), 99);
  EXPECT_EQ(count(15), 4);
  EXPECT_EQ(screen.drawing_colour(), 15);
  EXPECT_TRUE(failures.empty());
}

TEST_F(ScreenTest, DefaultColourIsTheForegroundAndTurtlesKeepTheDrawingColour) {
  screen.plot(at(10, 10), 15);
  screen.set_text_colour(5);
  EXPECT_EQ(screen.drawing_colour(), 15);
  EXPECT_EQ(screen.foreground_colour(), 5);
  screen.draw_turtle("r4");
  // The turtle keeps to 15, since set_text_colour changed the foreground alone. Its line covers x
  // 10 to 14, and the plotted pixel is the first of the five.
  EXPECT_EQ(count(15), 5);

  // Without a colour argument the foreground is used and becomes the drawing colour, which the
  // next turtle string then follows.
  screen.plot(at(20, 20));
  EXPECT_EQ(screen.pixel(20, 20), 5);
  EXPECT_EQ(screen.drawing_colour(), 5);
  screen.draw_turtle("r4");
  EXPECT_EQ(count(5), 5);
}

TEST_F(ScreenTest, SetModeGraphicsResetsEverything) {
  screen.set_viewport(10, 10, 100, 100, 3);
  screen.set_window(0, 0, 10, 10);
  screen.set_text_colour(4);
  screen.locate(3, 3);
  // The fixture has already chosen this mode, so the reset must happen even when the mode does not
  // change.
  screen.set_mode(Mode::graphics);
  EXPECT_EQ(count(0), 640 * 480);
  EXPECT_EQ(screen.pen_x(), 320);
  EXPECT_EQ(screen.pen_y(), 240);
  EXPECT_EQ(screen.foreground_colour(), 15);
  EXPECT_EQ(screen.drawing_colour(), 15);
  EXPECT_EQ(screen.text_colour(), 15);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
  // A leftover viewport would end at x 100 and clip this point; a leftover window ten units wide
  // would scale it far off the screen.
  screen.plot(at(600, 400));  // no viewport, no window
  EXPECT_EQ(screen.pixel(600, 400), 15);
}

// --- Failures ------------------------------------------------------------------

struct FailureCase {
  const char* name;
  // Makes one bad call, after a mode switch in the text mode cases. The switch itself must not
  // fail, as exactly one failure is expected.
  std::function<void(Screen&)> act;
};

class Fails : public ScreenTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(Fails, WithIllegalFunctionCallAndDrawsNothing) {
  // A single pixel of colour 15 to count against. Several bad calls also ask for 15, so a fill,
  // border or dot drawn in spite of the failure would raise the count.
  screen.plot(at(50, 50), 15);
  GetParam().act(screen);
  EXPECT_EQ(failures, std::vector<int>{failure::illegal_function_call});
  // The text mode cases leave graphics mode, where counting the marker pixel no longer makes
  // sense.
  if (screen.mode() == Mode::graphics) {
    EXPECT_EQ(count(15), 1);
  }
}

// A viewport or window needs two different values on each axis, and 640 is one past the last
// column. ViewportNegativeFill has good corners, so the colour alone must cause the failure.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, Fails,
    ::testing::Values(
        FailureCase{"ViewportEqualX", [](Screen& s) { s.set_viewport(10, 10, 10, 20, 15); }},
        FailureCase{"ViewportEqualY", [](Screen& s) { s.set_viewport(10, 20, 30, 20, 15); }},
        FailureCase{"ViewportOffScreen", [](Screen& s) { s.set_viewport(0, 0, 640, 479, 15); }},
        FailureCase{"ViewportNegative", [](Screen& s) { s.set_viewport(-1, 0, 10, 10, 15); }},
        FailureCase{"ViewportNegativeFill", [](Screen& s) { s.set_viewport(0, 0, 10, 10, -1); }},
        FailureCase{"WindowEqualX", [](Screen& s) { s.set_window(5, 0, 5, 10); }},
        FailureCase{"WindowEqualY", [](Screen& s) { s.set_window(0, 3, 10, 3); }},
        FailureCase{"NegativeColour",
                    [](Screen& s) {
                      // Both points are valid, so the colour is what must be refused. Negative
                      // colours are not limited to 0 as large ones are to 15.
                      s.draw_line({0, 0}, {10, 0}, -1);
                    }},
        FailureCase{"NegativeBorder",
                    [](Screen& s) {
                      // The paint colour is valid here; the border colour is checked as well.
                      s.flood_fill({0, 0}, 2, -3);
                    }},
        FailureCase{"PlotInTextMode",
                    [](Screen& s) {
                      // The fixture starts in graphics mode, so the switch is needed to reach the
                      // refusal.
                      s.set_mode(Mode::text);
                      s.plot({1, 1}, 15);
                    }},
        FailureCase{"FillInTextMode",
                    [](Screen& s) {
                      s.set_mode(Mode::text);
                      s.flood_fill({1, 1}, 15);
                    }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vizer::testing
