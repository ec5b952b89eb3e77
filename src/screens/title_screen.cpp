#include "screens/title_screen.h"

#include <array>
#include <span>
#include <string_view>

#include "display/colours.h"
#include "screens/publisher_texts.h"
#include "screens/vizer_lettering.h"
#include "speech/speech.h"

namespace vizer {

namespace {

// The blue band between two white outlines with diagonal corners; the first
// string draws the outer outline clockwise from (8,0), the second moves in and
// draws the inner one.
constexpr std::string_view outer_frame = "c15 r623 f8 d443 g8 l623 h8 u443 e8";
constexpr std::string_view inner_frame = "bd12 br8 r608 f4 d427 g4 l608 h4 u427 e4";
// From (16,4) to (20,4), between the outlines; colour 3 is never drawn in.
constexpr std::string_view into_band = "br4 c3";
constexpr int band_colour = colour::blue;
constexpr int frame_colour = colour::white;

// The VIZER lettering: the V at scale 20, I, Z, E and R at scale 12.
constexpr LetteringLayout title_lettering{
    {95, 200}, "s20", "s12", {170, 152}, {0, 58, 94, 88}, 0,
};

struct TitleText {
  int row;
  int column;
  std::string_view text;
  bool said;  // told a screen reader when the title comes up; the rest is in its summary
};

constexpr int centred_column(std::string_view text) {
  return (Screen::columns - static_cast<int>(text.size())) / 2 + 1;
}

constexpr std::array<TitleText, 2> issue_texts = {{
    {3, 5, "VOL I - 5", true},
    {3, 60, "   March 13, 1995", true},
}};

constexpr std::array<TitleText, 6> notice_texts = {{
    {14, 36, "QUORVELLE Crossword", true},
    {15, 29, publisher::title_notice, false},
    {18, centred_column(publisher::freeware_line), publisher::freeware_line, false},
    {19, centred_column(publisher::sharing_line), publisher::sharing_line, false},
    {21, 7, publisher::reproduction_notice, false},
    {27, 50, "Press Any Key...", true},
}};

void print_texts(Screen& screen, std::span<const TitleText> texts) {
  for (const TitleText& t : texts) {
    screen.locate(t.row, t.column);
    screen.print_text(t.text, true);
  }
}

// What the title says to a screen reader, in the order it prints it.
void say_title_texts(Screen& screen) {
  std::array<std::string_view, issue_texts.size() + notice_texts.size()> said{}, shown{};
  std::size_t said_count = 0, shown_count = 0;
  for (const auto texts :
       {std::span<const TitleText>(issue_texts), std::span<const TitleText>(notice_texts)}) {
    for (const TitleText& t : texts) {
      shown[shown_count++] = t.text;
      if (t.said) said[said_count++] = t.text;
    }
  }
  say_title(screen, std::span(said).first(said_count), std::span(shown).first(shown_count));
}

void draw_frame(Screen& screen) {
  screen.set_viewport(0, 0, Screen::width - 1, Screen::height - 1);
  screen.plot({8, 0}, 0);
  screen.draw_turtle(outer_frame);
  screen.draw_turtle(inner_frame);
  screen.plot({16, 4}, band_colour);
  screen.draw_turtle(into_band);
  screen.flood_fill_at_pen(band_colour, frame_colour);
}

}  // namespace

void show_title_screen(Game& game) {
  Screen& screen = game.screen;
  draw_frame(screen);
  // Everything inside the frame is placed relative to (30,40).
  screen.set_viewport(30, 40, 622, 399);
  screen.clear_viewport();
  draw_vizer_lettering(screen, title_lettering);
  print_texts(screen, issue_texts);
  screen.draw_box({170, 156}, {476, 200}, frame_colour);
  print_texts(screen, notice_texts);
  say_title_texts(screen);
  screen.wait_key(WaitFor::title);
}

}  // namespace vizer
