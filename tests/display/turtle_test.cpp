/*
 * Runs strings of drawing commands on a graphics screen and checks where the pen ends, how many
 * pixels are lit, the drawing colour and the failure numbers caught by a trap. Most tests first
 * plot a point, which places the pen and sets the colour, then draw, then read back. Scale and
 * turn are kept by the screen between strings until one of several screen operations resets them,
 * so the order of calls matters. Malformed strings must run up to the bad command and stop there
 * with failure 5.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/screen.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

class TurtleTest : public ::testing::Test {
 protected:
  TurtleTest() {
    screen.set_mode(Mode::graphics);
    // The trap stores failure numbers in the fixture, so a test can go on after a refused command
    // and compare the whole list at the end.
    screen.set_failure_trap([this](int number) { failures.push_back(number); });
  }

  // Puts the pen on (x, y) by plotting there, which makes `colour` the
  // drawing colour.
  void start_at(int x, int y, int colour = 15) {
    // The plot lights the start pixel too, so pixel counts in the same colour are one higher than
    // the steps drawn.
    screen.plot(Point{static_cast<double>(x), static_cast<double>(y)}, colour);
  }

  int count(int colour) const {
    int n = 0;
    for (std::uint8_t p : screen.pixels()) n += p == colour;
    return n;
  }

  testing::ScriptedHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  // Declared after host and files because members are built in declaration order and this one is
  // given both.
  Screen screen{host, files};
  std::vector<int> failures;
};

struct MoveCase {
  const char* text;
  int dx, dy;  // where the pen ends, from (200, 200)
  int lit;     // pixels in colour 15 afterwards, the plotted start included
};

class TurtleMoves : public TurtleTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TurtleMoves, EndsAtTheTargetHavingDrawnItsPixels) {
  const MoveCase& c = GetParam();
  start_at(200, 200);
  screen.draw_turtle(c.text);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(screen.pen_x(), 200 + c.dx);
  EXPECT_EQ(screen.pen_y(), 200 + c.dy);
  EXPECT_EQ(count(15), c.lit);
}

// A missing length means 1, and blanks inside a number are skipped, so "U1 2" moves 12. Signs
// multiply: "r--5" goes right, "r+-+5" left. The b prefix moves without drawing; n draws and
// returns, so "nr5" lights 1 + 5 pixels and stays put. In "br1234;u" the last pixel falls off the
// screen and is not counted. In "tar5" the missing angle reads as 0. In "p15,r2" the border reads
// as 0, the colour all around, so the fill keeps to the start pixel and r2 makes three.
INSTANTIATE_TEST_SUITE_P(
    Syntax, TurtleMoves,
    ::testing::Values(MoveCase{"u", 0, -1, 2}, MoveCase{"U0", 0, 0, 1}, MoveCase{"d3", 0, 3, 4},
                      MoveCase{"l3", -3, 0, 4}, MoveCase{"R3", 3, 0, 4}, MoveCase{"e2", 2, -2, 3},
                      MoveCase{"f2", 2, 2, 3}, MoveCase{"g2", -2, 2, 3}, MoveCase{"h2", -2, -2, 3},
                      MoveCase{"bnr5", 0, 0, 1}, MoveCase{"br5", 5, 0, 1}, MoveCase{"nr5", 0, 0, 6},
                      MoveCase{"U1 2", 0, -12, 13}, MoveCase{"u12", 0, -12, 13},
                      MoveCase{" u\t1 2 ", 0, -12, 13}, MoveCase{"ur", 1, -1, 3},
                      MoveCase{"r-5", -5, 0, 6}, MoveCase{"r--5", 5, 0, 6},
                      MoveCase{"r+-+5", -5, 0, 6}, MoveCase{"r5;u2", 5, -2, 8},
                      MoveCase{"br1234;u", 1234, -1, 1}, MoveCase{"bu12345", 0, -12345, 1},
                      MoveCase{"tar5", 5, 0, 6}, MoveCase{"t a 9 0 r 5", 0, -5, 6},
                      MoveCase{"p15,r2", 2, 0, 3}));

struct ScaleCase {
  const char* text;
  int dx;
};

class TurtleScale : public TurtleTest, public ::testing::WithParamInterface<ScaleCase> {};

// Scale 4 is life size. "s6r5" gives 5 * 6 / 4 = 7.5, cut to 7, and "s6r-5" gives -7, where
// rounding down would give -8. "s1r3" comes to 0.75 and does not move the pen.
TEST_P(TurtleScale, MultipliesByAQuarterTruncatingTowardZero) {
  start_at(300, 200);
  screen.draw_turtle(GetParam().text);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(screen.pen_x(), 300 + GetParam().dx);
  EXPECT_EQ(screen.pen_y(), 200);
}

INSTANTIATE_TEST_SUITE_P(Examples, TurtleScale,
                         ::testing::Values(ScaleCase{"s8r3", 6}, ScaleCase{"s6r5", 7},
                                           ScaleCase{"s6r-5", -7}, ScaleCase{"s20r3", 15},
                                           ScaleCase{"s12r4", 12}, ScaleCase{"s4r9", 9},
                                           ScaleCase{"s1r3", 0}, ScaleCase{"s255r4", 255}));

struct TurnCase {
  const char* text;
  int dx, dy;
};

class TurtleTurn : public TurtleTest, public ::testing::WithParamInterface<TurnCase> {};

// Screen y grows downwards, so a quarter turn takes "r8" to dy = -8. Angles are absolute:
// "ta-90ta0r8" moves straight right. The a command counts quarter turns, so "a3" matches "ta270".
// Scale applies as well: "ta90bs255r500" rises 500 * 255 / 4 = 31875.
TEST_P(TurtleTurn, TurnsMovesCounterClockwise) {
  start_at(300, 200);
  screen.draw_turtle(GetParam().text);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(screen.pen_x(), 300 + GetParam().dx);
  EXPECT_EQ(screen.pen_y(), 200 + GetParam().dy);
}

INSTANTIATE_TEST_SUITE_P(Angles, TurtleTurn,
                         ::testing::Values(TurnCase{"ta90r8", 0, -8}, TurnCase{"ta90u3", -3, 0},
                                           TurnCase{"ta-90r8", 0, 8}, TurnCase{"ta-90u3", 3, 0},
                                           TurnCase{"ta270r8", 0, 8}, TurnCase{"ta180r8", -8, 0},
                                           TurnCase{"ta360r8", 8, 0}, TurnCase{"ta-90ta0r8", 8, 0},
                                           TurnCase{"a1r8", 0, -8}, TurnCase{"a2r8", -8, 0},
                                           TurnCase{"a3r8", 0, 8}, TurnCase{"s8ta90r3", 0, -6},
                                           TurnCase{"ta90bs255r500", 0, -31875},
                                           // The pen's fractions carry: ten steps of 7.07 pixels
                                           // end where one of 70.7 does, not at 70.
                                           TurnCase{"ta45r10r10r10r10r10r10r10r10r10r10", 71, -71},
                                           TurnCase{"ta45r100", 71, -71}));

TEST_F(TurtleTest, TurnedBy90DownwardsRunsDownTheScreenWithLettersOnTheirRight) {
  start_at(200, 200);
  screen.draw_turtle("ta-90r8");
  for (int y = 200; y <= 208; ++y) EXPECT_EQ(screen.pixel(200, y), 15) << y;
  screen.draw_turtle("u3");
  for (int x = 200; x <= 203; ++x) EXPECT_EQ(screen.pixel(x, 208), 15) << x;
  screen.draw_turtle("ta0r8");
  for (int x = 203; x <= 211; ++x) EXPECT_EQ(screen.pixel(x, 208), 15) << x;
  // Each stroke starts on the last pixel of the one before, so only the first adds its start: 9,
  // then 3, then 8.
  EXPECT_EQ(count(15), 9 + 3 + 8);
  EXPECT_TRUE(failures.empty());
}

TEST_F(TurtleTest, LetterAFromItsStartPoint) {
  // Plotting in colour 0 places the pen without leaving a visible dot.
  start_at(100, 100, 0);
  screen.draw_turtle("c1br2u5nr8u3e4f4d8");
  EXPECT_EQ(screen.pixel(102, 100), 1);  // left foot
  EXPECT_EQ(screen.pixel(106, 88), 1);   // apex
  EXPECT_EQ(screen.pixel(110, 100), 1);  // right foot
  EXPECT_EQ(screen.pixel(106, 95), 1);   // crossbar
  EXPECT_EQ(screen.pixel(106, 89), 0);   // under the apex
  // The strokes light 6 + 8 + 3 + 4 + 4 + 8 = 33 pixels, less one because the right leg crosses
  // the end of the crossbar at (110, 95).
  EXPECT_EQ(count(1), 32);
  // The limits start beyond the opposite edges, so the first lit pixel replaces all four.
  int left = 640, right = -1, top = 480, bottom = -1;
  for (int y = 0; y < Screen::height; ++y) {
    for (int x = 0; x < Screen::width; ++x) {
      if (screen.pixel(x, y) != 1) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  EXPECT_EQ(right - left + 1, 9);
  EXPECT_EQ(bottom - top + 1, 13);
  EXPECT_EQ(screen.pen_x(), 110);
  EXPECT_EQ(screen.pen_y(), 100);
}

TEST_F(TurtleTest, ScaleCarriesOverToLaterStrings) {
  start_at(100, 100);
  screen.draw_turtle("s6");
  screen.draw_turtle("r5");
  // 5 * 6 / 4 is 7.5, cut to 7; had the scale been forgotten, the pen would stop at 105.
  EXPECT_EQ(screen.pen_x(), 107);
}

struct ResetCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  void (*reset)(Screen&);
};

class TurtleReset : public TurtleTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(TurtleReset, ForgetsScaleAndTurn) {
  screen.draw_turtle("s6ta90");
  GetParam().reset(screen);
  // Read after the reset, so that the check holds wherever the operation leaves the pen. A
  // surviving scale would then move it 7 instead of 5, and a surviving turn would send it up.
  const int x = screen.pen_x(), y = screen.pen_y();
  screen.draw_turtle("r5");
  EXPECT_EQ(screen.pen_x(), x + 5);
  EXPECT_EQ(screen.pen_y(), y);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, TurtleReset,
    ::testing::Values(ResetCase{"set_viewport", [](Screen& s) { s.set_viewport(0, 59, 639, 479); }},
                      ResetCase{"reset_viewport", [](Screen& s) { s.reset_viewport(); }},
                      ResetCase{"clear_viewport", [](Screen& s) { s.clear_viewport(); }},
                      ResetCase{"clear_screen", [](Screen& s) { s.clear_screen(); }},
                      ResetCase{"set_mode", [](Screen& s) { s.set_mode(Mode::graphics); }}),
    [](const ::testing::TestParamInfo<ResetCase>& reset) { return std::string(reset.param.name); });

TEST_F(TurtleTest, PrefixPendingAtTheEndIsDropped) {
  start_at(100, 100);
  screen.draw_turtle("b");
  screen.draw_turtle("r5");
  // Had the b carried over to the second string, r5 would draw nothing and only the start pixel
  // would count.
  EXPECT_EQ(count(15), 6);
}

TEST_F(TurtleTest, ColourAbove15IsTakenAs15) {
  start_at(100, 100, 2);
  // The colour is capped, not wrapped: keeping the low four bits of 20 would give 4.
  screen.draw_turtle("c20r1");
  EXPECT_EQ(screen.pixel(101, 100), 15);
  EXPECT_EQ(screen.drawing_colour(), 15);
}

TEST_F(TurtleTest, WithoutAColourCommandDrawsInThePreviousDrawingColour) {
  start_at(100, 100, 15);
  screen.set_text_colour(5);
  screen.draw_turtle("r10");
  EXPECT_EQ(count(15), 11);
  EXPECT_EQ(count(5), 0);
}

TEST_F(TurtleTest, ColourVariableIsReadWhenTheStringRuns) {
  std::int16_t letter_colour = 1;
  // The table holds the variable's address, so the assignment further down reaches the second
  // drawing without rebuilding it.
  const TurtleVariable variables[]{{"letter_colour", &letter_colour}};
  start_at(100, 100, 7);
  screen.draw_turtle("c=letter_colour;r4", variables);
  EXPECT_EQ(count(1), 5);
  letter_colour = 4;
  start_at(100, 110, 7);
  screen.draw_turtle("c=letter_colour;r4", variables);
  EXPECT_EQ(count(4), 5);
  EXPECT_TRUE(failures.empty());
}

TEST_F(TurtleTest, VariableGivesAMoveItsLength) {
  std::int16_t step = 6;
  // The search has to pass over the first entry, whose pointer is null, to reach the name used in
  // the text.
  const TurtleVariable variables[]{{"colour", nullptr}, {"step", &step}};
  start_at(100, 100);
  // A minus before the equals sign negates the value, so "d-=step;" moves 6 up, from 100 to 94.
  // The semicolon ends the name and is required.
  screen.draw_turtle("r=step;d-=step;", variables);
  EXPECT_EQ(screen.pen_x(), 106);
  EXPECT_EQ(screen.pen_y(), 94);
  EXPECT_TRUE(failures.empty());
}

TEST_F(TurtleTest, FillPaintsTheOutlineInsideAndSetsTheColour) {
  start_at(100, 100, 2);
  // The outline is 11 pixels square, which leaves 9 * 9 = 81 inside. "bf1" steps the pen off the
  // corner to (101, 101), because the fill starts at the pen and stops at colour 2.
  screen.draw_turtle("r10d10l10u10bf1p4,2");
  EXPECT_EQ(count(4), 81);
  EXPECT_EQ(screen.drawing_colour(), 4);
  EXPECT_EQ(screen.pen_x(), 101);
  EXPECT_EQ(screen.pen_y(), 101);
  EXPECT_TRUE(failures.empty());
}

TEST_F(TurtleTest, FillWithThePenOutsideTheViewportPaintsNothing) {
  screen.set_viewport(100, 100, 200, 200);
  // Plot coordinates count from the viewport's corner, so the pen lands outside it. The fill then
  // paints nothing and reports no failure, yet still sets the drawing colour.
  start_at(-50, -50, 2);  // pixel (50, 50)
  screen.draw_turtle("p4,4");
  EXPECT_EQ(count(4), 0);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(screen.drawing_colour(), 4);
}

TEST_F(TurtleTest, FailsAtTheBadCommandKeepingWhatCameBefore) {
  start_at(100, 100);
  screen.draw_turtle("r3qr5");
  EXPECT_EQ(failures, std::vector<int>{5});
  EXPECT_EQ(count(15), 4);
  EXPECT_EQ(screen.pen_x(), 103);
}

TEST_F(TurtleTest, MoveBeyondThe16BitRangeStopsThePenAtItsEdge) {
  start_at(100, 100);
  // 9999 * 255 / 4 is far beyond 32767, so the pen stops at the edge. The excess is not
  // remembered: "bl4" then moves 255 back from the edge itself.
  screen.draw_turtle("bs255r9999");
  EXPECT_EQ(screen.pen_x(), 32767);
  screen.draw_turtle("bl4");
  EXPECT_EQ(screen.pen_x(), 32767 - 255);
  // Three moves take y to 100 + 29997 = 30097 and the fourth would pass 32767, so the limit holds
  // for sums of moves as well as for a single long one.
  screen.draw_turtle("s4bg9999g9999g9999g9999");
  EXPECT_EQ(screen.pen_y(), 32767);
  EXPECT_TRUE(failures.empty());
}

TEST_F(TurtleTest, DrawingInTextModeFails) {
  screen.set_mode(Mode::text);
  screen.draw_turtle("r5");
  EXPECT_EQ(failures, std::vector<int>{5});
}

class MalformedTurtle : public TurtleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedTurtle, FailsWith5AfterRunningWhatCameBefore) {
  std::int16_t letter_colour = 1;
  const TurtleVariable variables[]{{"letter_colour", &letter_colour}};
  start_at(100, 100);
  // The pen at 102 proves both halves: r2 ran, and r7 after the bad part did not, or it would
  // stand at 109. Several texts sit just past an accepted limit, such as "s256", "a4" and "ta361".
  // "r12345" fails because more text follows its fifth digit; "bu12345" above passes as the end of
  // its string.
  screen.draw_turtle(std::string("r2") + GetParam() + "r7", variables);
  EXPECT_EQ(failures, std::vector<int>{5});
  EXPECT_EQ(screen.pen_x(), 102);
  EXPECT_EQ(screen.pen_y(), 100);
}

// Each text follows "r2" and is followed by "r7", except the ones that fail
// only at the very end of the text, which are run on their own below. A sign
// without digits is no number, even where TA and P read a letter as 0.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedTurtle,
                         ::testing::Values("q", ",", "b;", "m10,10", "x", "c", "cr", "c;", "s",
                                           "su", "s0", "s256", "a", "ad", "a4", "a-1", "ta361",
                                           "ta-361", "tr", "tq", "p4r", "p4;4", "r12345", "r123456",
                                           "c=nope;", "c=;", "c=letter_colourr", "c-1", "p-1,4",
                                           "p4,-1", "c-", "a-", "r-", "u+-", "tac+u", "ta-", "p-,4",
                                           "p4,-"));

// Kept apart because a command after these texts could make some of them valid: "ta" or "p4,"
// followed by a letter reads the missing number as 0.
class MalformedAtTheEnd : public TurtleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedAtTheEnd, FailsWith5AfterRunningWhatCameBefore) {
  std::int16_t letter_colour = 1;
  const TurtleVariable variables[]{{"letter_colour", &letter_colour}};
  start_at(100, 100);
  screen.draw_turtle(std::string("r2") + GetParam(), variables);
  EXPECT_EQ(failures, std::vector<int>{5});
  EXPECT_EQ(screen.pen_x(), 102);
}

// "c=letter_colour" names a known variable but lacks the closing semicolon, and six digits are too
// many even at the end, where five pass.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedAtTheEnd,
                         ::testing::Values("c", "s", "a", "t", "ta", "ta-", "p", "p4", "p4,",
                                           "p4,+", "r-", "r--", "c=", "c=letter_colour", "r123456",
                                           "u=", "u-="));

}  // namespace
}  // namespace vizer
