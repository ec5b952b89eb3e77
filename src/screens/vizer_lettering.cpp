/*
 * Draws the V at its own scale, then the other four letters at a shared one, each from a freshly
 * plotted start point.
 */
#include "screens/vizer_lettering.h"

namespace vizer {

void draw_vizer_lettering(Screen& screen, const LetteringLayout& layout) {
  static constexpr std::array<std::string_view, 4> letters{lettering::i, lettering::z, lettering::e,
                                                           lettering::r};
  screen.plot(layout.v_start);
  screen.draw_turtle(layout.v_scale);
  screen.draw_turtle(lettering::v);
  screen.draw_turtle(layout.letter_scale);
  Point at = layout.first_letter;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    // Steps add up: from x 80, steps 0, 34, 52, 49 give 80, 114, 166, 215.
    at.x += layout.steps[k];
    screen.plot(at, layout.letter_plot_colour);
    screen.draw_turtle(letters[k]);
  }
}

}  // namespace vizer
