/*
 * Prints a question in the message panel and has it spoken, then separately blocks until one of
 * two letters is typed.
 */
#include "screens/panel_prompt.h"

#include "display/colours.h"
#include "host/ascii.h"
#include "speech/speech.h"

namespace vizer {

namespace {

constexpr int prompt_column = 54;
constexpr int first_prompt_row = 11;
constexpr int prompt_colour = colour::play_text;

}  // namespace

void print_panel_prompt(Screen& screen, std::span<const std::string_view> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A one-line prompt never gets here and leaves the text colour as it was.
    if (i == 1) screen.set_text_colour(prompt_colour);
    screen.locate(first_prompt_row + static_cast<int>(i), prompt_column);
    screen.print_text(lines[i], true);
  }
  say_question(screen, lines);
}

char wait_for_answer(Screen& screen, char first, char second) {
  for (;;) {
    // The key is raised to upper case before comparing, so a lower-case first or second would
    // never match.
    const char key = ascii_upper(screen.wait_key()[0]);
    if (key == first || key == second) return key;
  }
}

}  // namespace vizer
