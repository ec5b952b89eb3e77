#include "driver/quit_sequence.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "display/colours.h"
#include "progress/progress_file.h"
#include "screens/message_panel.h"
#include "screens/panel_prompt.h"
#include "screens/publisher_texts.h"
#include "speech/speech.h"

namespace vizer {

namespace {

// --- The save prompt -----------------------------------------------------------

constexpr std::array<std::string_view, 6> save_prompt_lines = {
    "         ", " Want To ", "  Save?  ", "         ", "   Y/N   ", "         ",
};

// --- The end screen ------------------------------------------------------------

constexpr char shade = '\xb2';
constexpr char double_horizontal = '\xcd';
constexpr char double_vertical = '\xba';
constexpr char top_left = '\xc9';
constexpr char top_right = '\xbb';
constexpr char bottom_left = '\xc8';
constexpr char bottom_right = '\xbc';

constexpr int shaded_rows = 24;
constexpr int box_top = 3;
constexpr int box_bottom = 12;
constexpr int box_column = 21;
constexpr int box_inner_width = 38;
constexpr int band_column = 25;
constexpr std::size_t band_width = 34;
constexpr int comments_row = 14;
constexpr int comments_column = 17;
constexpr int failure_row = 25;
constexpr int failure_colour = colour::yellow;  // on the black of row 25

constexpr std::string_view comments_line = "            Your Comments Are Welcome              ";
static_assert(comments_line.size() == 51);

// A box row: a red margin, the left edge, the inside, the right edge, a margin.
std::string box_row(char left, char inside, char right) {
  return std::string(" ") + left + std::string(box_inner_width, inside) + right + ' ';
}

std::string centred(std::string_view text, std::size_t width) {
  const std::size_t left = (width - text.size()) / 2;
  std::string line(left, ' ');
  line += text;
  line.resize(width, ' ');
  return line;
}

std::string filled(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

constexpr std::string_view crossword_line = "      The QUORVELLE Crossword     ";
constexpr std::string_view weekly_line = "       Published Every Monday     ";
constexpr std::string_view by_line = "                by                ";
constexpr std::string_view mail_label = "   e-Mail: ";
static_assert(crossword_line.size() == band_width && weekly_line.size() == band_width &&
              by_line.size() == band_width);
static_assert(publisher::name.size() <= band_width &&
              publisher::street_and_town.size() <= band_width &&
              publisher::postal_code.size() <= band_width &&
              publisher::country.size() <= band_width &&
              mail_label.size() + publisher::mail_address.size() <= band_width);

// The publisher's notice, one line of the band per row from row 4.
std::array<std::string, 8> notice_lines() {
  return {
      std::string(crossword_line),
      std::string(weekly_line),
      std::string(by_line),
      centred(publisher::name, band_width),
      centred(publisher::street_and_town, band_width),
      centred(publisher::postal_code, band_width),
      centred(publisher::country, band_width),
      filled(std::string(mail_label) + std::string(publisher::mail_address), band_width),
  };
}

// Row 25, which the end screen leaves blank, tells what became of the
// progress when the player must know: lost, or saved with a caveat. A longer
// line is cut there rather than scroll the screen; standard error has it whole.
void show_on_bottom_row(Screen& screen, const std::string& message) {
  screen.set_text_colour(failure_colour, 0);
  screen.locate(failure_row, 1);
  screen.print_text(std::string_view(message).substr(0, Screen::columns), false);
  // Where the end screen leaves the cursor for the operating system's prompt.
  screen.locate(comments_row + 1, 1);
  say_outcome(screen, message);
}

// kept: the game comes back at the next start, at the save question. Row 25
// holds that with the longest reason.
std::string save_failure_message(int failure, bool kept) {
  const std::string not_saved = "NOT saved to " + std::string(progress_file_name) + ": " +
                                std::string(failure_message(failure));
  return kept ? not_saved + "; the next start brings it back" : "Your progress was " + not_saved;
}

// What a save that did keep the progress still has to tell, most urgent first.
std::vector<std::string> save_notes(const CommitReport& saved) {
  std::vector<std::string> notes;
  if (saved.durability_failure != 0) {
    notes.push_back(
        "Your progress was saved to " + std::string(progress_file_name) +
        ", but the disk reported: " + std::string(failure_message(saved.durability_failure)));
  }
  if (!saved.kept_unreadable_as.empty()) {
    notes.push_back("Your progress was saved. The unreadable old file is now " +
                    saved.kept_unreadable_as);
  }
  return notes;
}

}  // namespace

void quit_sequence(Game& game) {
  Screen& screen = game.screen;
  clear_message_panel(game);
  print_panel_prompt(screen, save_prompt_lines);

  int save_failure = 0;
  CommitReport saved;
  if (wait_for_answer(screen, 'Y', 'N') == 'Y') {
    save_failure = save_progress(game);
    saved = screen.last_commit();
  }
  restore_lock_keys(game);
  draw_end_screen(game);

  if (save_failure != 0) {
    // A failed save is not kept quiet: the player would otherwise believe
    // the work was kept.
    const std::string message = save_failure_message(save_failure, screen.keep_for_next_start());
    show_on_bottom_row(screen, message);
    screen.end_program(EndReason::failed_save, message);
  }
  // The progress is in the file, so the run succeeded; what else the save
  // met is said all the same.
  const std::vector<std::string> notes = save_notes(saved);
  if (!notes.empty()) {
    show_on_bottom_row(screen, notes.front());
    for (auto note = notes.begin() + 1; note != notes.end(); ++note) screen.warn(*note);
    screen.end_program(EndReason::quit, notes.front());
  }
  screen.end_program();
}

void restore_lock_keys(Game& game) {
  // Flips the bit back rather than comparing with the state found at start,
  // so Num Lock switched on again during play goes off at quit.
  if (game.state.num_lock_changed) {
    const std::uint8_t flags = game.screen.lock_flags();
    game.screen.write_lock_flags(static_cast<std::uint8_t>(flags ^ lock_bit::num_lock));
  }
}

void draw_end_screen(Game& game) {
  Screen& screen = game.screen;
  screen.set_mode(Mode::text);

  screen.set_text_colour(2, 4);
  const std::string shade_row(Screen::columns, shade);
  for (int row = 1; row <= shaded_rows; ++row) {
    screen.locate(row, 1);
    screen.print_text(shade_row, false);
  }

  screen.set_text_colour(7, 4);
  for (int row = box_top; row <= box_bottom; ++row) {
    screen.locate(row, box_column);
    if (row == box_top) {
      screen.print_text(box_row(top_left, double_horizontal, top_right), true);
    } else if (row == box_bottom) {
      screen.print_text(box_row(bottom_left, double_horizontal, bottom_right), true);
    } else {
      screen.print_text(box_row(double_vertical, ' ', double_vertical), true);
    }
  }

  screen.set_text_colour(12, 9);
  int row = box_top + 1;
  for (const std::string& line : notice_lines()) {
    screen.locate(row++, band_column);
    screen.print_text(line, true);
  }

  screen.set_text_colour(15, 9);
  screen.locate(comments_row, comments_column);
  screen.print_text(comments_line, true);
  say_end_screen(screen);
}

}  // namespace vizer
