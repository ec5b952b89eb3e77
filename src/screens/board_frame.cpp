#include "screens/board_frame.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/colours.h"
#include "screens/caption_glyphs.h"
#include "screens/vizer_lettering.h"

namespace vizer {
namespace {

using colour::green;
using colour::yellow;
constexpr int grey = colour::light_grey;

// The header band's VIZER lettering: the V is drawn at scale 8, the others at
// scale 6, from start points on the band's logical row 360.
constexpr LetteringLayout header_lettering{
    {42, 460}, "s8", "s6", {80, 360}, {0, 34, 52, 49}, 15,
};

// One run of help text in one colour.
struct HelpSegment {
  int row;
  int colour;
  std::string_view text;
};

// clang-format off
constexpr std::array<HelpSegment, 25> help_segments{{
    {23, grey, " Use ArrowKeys "}, {23, yellow, "\x1b\x18\x19\x1a"}, {23, grey, " To Move Cursor "},
    {24, grey, "    Type/Re-type Any Character     "},
    {25, grey, "    "}, {25, yellow, "Spacebar"}, {25, grey, " To Erase Character    "},
    {26, grey, "         "}, {26, yellow, "+"}, {26, grey, " Or "}, {26, yellow, "-"},
    {26, grey, " For Clues          "},
    {27, grey, "   "}, {27, yellow, "["}, {27, grey, " or "}, {27, yellow, "]"},
    {27, grey, " To Toggle Across/Down    "},
    {28, grey, "      "}, {28, yellow, "\\"}, {28, grey, " or "}, {28, yellow, "/"},
    {28, grey, " To See Solution       "},
    {29, grey, "             "}, {29, yellow, "Esc"}, {29, grey, " To Quit           "},
}};
// clang-format on

// The double-line frames of the Across and Down boxes, in code page 437 box
// characters: a narrow compartment for the clue number, a wide one for the
// clue text, and the box's label set into the top edge.
// A run of one text repeated.
struct Run {
  std::string_view text;
  int times = 1;
};

constexpr std::size_t frame_width = 40;
using FrameText = std::array<char, frame_width>;

constexpr FrameText frame_line(std::initializer_list<Run> runs) {
  FrameText line{};
  std::size_t at = 0;
  for (const Run& run : runs) {
    for (int i = 0; i < run.times; ++i) {
      for (char c : run.text) line.at(at++) = c;
    }
  }
  if (at != frame_width) throw "a frame line is 40 characters";
  return line;
}

constexpr FrameText across_top = frame_line({{" "},
                                             {"\xC9"},
                                             {"\xCD", 2},
                                             {"\xCB"},
                                             {"\xCD", 8},
                                             {"\xB5"},
                                             {"Across"},
                                             {"\xC6"},
                                             {"\xCD", 17},
                                             {"\xBB"},
                                             {" "}});
constexpr FrameText down_top = frame_line({{" "},
                                           {"\xC9"},
                                           {"\xCD", 2},
                                           {"\xCB"},
                                           {"\xCD", 9},
                                           {"\xB5"},
                                           {"Down"},
                                           {"\xC6"},
                                           {"\xCD", 18},
                                           {"\xBB"},
                                           {" "}});
constexpr FrameText box_middle =
    frame_line({{" "}, {"\xBA"}, {" ", 2}, {"\xBA"}, {" ", 33}, {"\xBA"}, {" "}});
constexpr FrameText box_bottom =
    frame_line({{" "}, {"\xC8"}, {"\xCD", 2}, {"\xCA"}, {"\xCD", 33}, {"\xBC"}, {" "}});

struct FrameLine {
  int row;
  const FrameText& text;
};

constexpr std::array<FrameLine, 6> box_frames{{
    {23, across_top},
    {24, box_middle},
    {25, box_bottom},
    {27, down_top},
    {28, box_middle},
    {29, box_bottom},
}};

}  // namespace

void draw_header_band(Game& game) {
  Screen& screen = game.screen;
  screen.set_viewport(0, 0, 639, 55, 15);
  screen.set_window(0, 0, 639, 479);

  draw_vizer_lettering(screen, header_lettering);

  // A solid blue bar under I Z E R.
  screen.draw_box({80, 380}, {248, 472}, 1);
  screen.flood_fill({98, 400}, 1, 1);
  screen.reset_window();

  screen.set_text_colour(green);
  screen.locate(2, 42);
  screen.print_text("  The QUORVELLE Crossword    ", true);
  screen.locate(3, 42);
  screen.print_text(" VOL I - 5    March 13, 1995 ", false);
  screen.set_text_colour(0);
}

void open_board_area(Game& game) {
  game.screen.set_viewport(0, 59, 639, 479, grey);
  game.screen.set_window(0, 0, 639, 479);
}

void draw_caption(Game& game) {
  using namespace caption;
  Screen& screen = game.screen;
  screen.plot({326, 68}, grey);
  // Lifted 2 pixels off the start column and centred in the strip's length.
  std::string commands = "ta-90c4bu2br20";
  for (std::string_view glyph : {Q, U, O, R, V, E, L, L, E, diamond, C, R, O, S, S, W, O, R, D}) {
    commands += glyph;
  }
  commands += "ta0";
  screen.draw_turtle(commands);
}

void draw_help_panel(Game& game) {
  Screen& screen = game.screen;
  int colour = grey;
  int row = 0;
  screen.set_text_colour(colour);
  for (const HelpSegment& segment : help_segments) {
    if (segment.row != row) {
      row = segment.row;
      screen.locate(row, 45);
    }
    if (segment.colour != colour) {
      colour = segment.colour;
      screen.set_text_colour(colour);
    }
    screen.print_text(segment.text, false);
  }

  screen.set_text_colour(green);
  for (const FrameLine& line : box_frames) {
    screen.locate(line.row, 2);
    screen.print_text({line.text.data(), line.text.size()}, false);
  }
}

}  // namespace vizer
