#include "speech/speech.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "puzzle/clue_numbers.h"
#include "puzzle/clue_texts.h"
#include "puzzle/grid_map.h"
#include "puzzle/grid_words.h"
#include "puzzle/solution_rows.h"
#include "speech/phrases.h"

namespace vizer {
namespace {

// A number's digits, for filling into a phrase.
class Digits {
 public:
  explicit Digits(int n)
      : size_(static_cast<std::size_t>(
            std::to_chars(chars_.data(), chars_.data() + chars_.size(), n).ptr - chars_.data())) {}
  std::string_view text() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 12> chars_{};  // the longest int, "-2147483648", fits
  std::size_t size_;
};

// One text being put together, in place: it allocates nothing and so cannot
// throw, which keeps the browser's download small (every temporary string
// there costs an exception path). What would not fit is left out; the
// longest text, the end screen's, takes a third of the room.
class Words {
 public:
  void add(std::string_view words) {
    const std::size_t room = chars_.size() - size_;
    // Cuts the text at the room left: with 1020 characters held, a ten-character word adds its
    // first four.
    const std::size_t count = words.size() < room ? words.size() : room;
    for (std::size_t i = 0; i < count; ++i) chars_[size_ + i] = words[i];
    size_ += count;
  }
  void add(char c) { add(std::string_view(&c, 1)); }

  // The pattern with each '#' replaced by the next of `parts`.
  void fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    auto part = parts.begin();
    for (const char c : pattern) {
      // Parts are copied without being scanned, so a '#' inside a clue stays as it is. Once the
      // parts run out, further '#' characters are copied literally too.
      if (c == '#' && part != parts.end()) {
        add(*part++);
      } else {
        add(c);
      }
    }
  }

  // A sentence after those before it; one that ends in its own stop needs
  // no other.
  void sentence(std::string_view words) {
    // Returning early keeps an empty part from leaving a stray stop behind.
    if (words.empty()) return;
    if (size_ > 0) {
      // After "Row 3, column 5, A" the next sentence is joined by ". ", but after a clue ending in
      // "?" by a space alone.
      const bool stopped =
          std::string_view(".?!").find(chars_[size_ - 1]) != std::string_view::npos;
      add(stopped ? std::string_view(" ") : phrase::sentence);
    }
    add(words);
  }
  void sentence(const Words& words) { sentence(words.text()); }

  std::string_view text() const { return {chars_.data(), size_}; }
  bool empty() const { return size_ == 0; }

 private:
  std::array<char, 1024> chars_{};
  std::size_t size_ = 0;
};

GridCell cell_of(int square) {
  return square_cells[static_cast<std::size_t>(square)];
}

// "Row 3, column 5" and, where the square carries a number, ", square 12".
void add_place(Words& words, int square) {
  const GridCell cell = cell_of(square);
  words.fill(phrase::square, {Digits(cell.row).text(), Digits(cell.column).text()});
  // Zero marks a square without a clue number, and its place ends after the column.
  if (const int n = number_in_square[static_cast<std::size_t>(square)]; n != 0) {
    words.add(phrase::part);
    words.fill(phrase::number, {Digits(n).text()});
  }
}

std::string_view held(const PlayState& state, int square) {
  const std::string& entry = state.entries[static_cast<std::size_t>(square)];
  return entry.empty() ? phrase::blank : std::string_view(entry);
}

// What the cursor's square holds; nothing for a square off the grid.
std::string_view content_of(const PlayState& state) {
  if (!is_square(state.current_square)) return {};
  return held(state, state.current_square);
}

// Empty when the cursor is off the grid; say_in_play() then announces nothing, and sentence() adds
// nothing.
Words square_text(const PlayState& state) {
  Words words;
  if (!is_square(state.current_square)) return words;
  add_place(words, state.current_square);
  words.add(phrase::part);
  words.add(content_of(state));
  return words;
}

int letters_in(const PlayState& state, const GridWord& word) {
  int letters = 0;
  for (int i = 0; i < word.length; ++i) {
    if (!state.entries[static_cast<std::size_t>(word.square(i))].empty()) ++letters;
  }
  return letters;
}

std::string_view direction_name(bool down) {
  return down ? phrase::down : phrase::across;
}

// "5 Across".
Words name_of(const GridWord& word) {
  Words words;
  words.fill(phrase::word_name, {Digits(word.number()).text(), direction_name(word.down)});
  return words;
}

// The word's name, its clue when one is given, its length and what each of
// its squares holds: "5 Across, 4 letters: B, O, blank, blank"; a word
// without a letter is "empty" rather than a blank for each square.
Words word_text(const PlayState& state, const GridWord& word, std::string_view clue) {
  Words fill;
  if (letters_in(state, word) == 0) {
    fill.add(phrase::empty);
  } else {
    for (int i = 0; i < word.length; ++i) {
      if (i > 0) fill.add(phrase::part);
      fill.add(held(state, word.square(i)));
    }
  }
  const Words name = name_of(word);
  const Digits length(word.length);
  Words words;
  if (clue.empty()) {
    words.fill(phrase::word, {name.text(), length.text(), fill.text()});
  } else {
    words.fill(phrase::clued_word, {name.text(), clue, length.text(), fill.text()});
  }
  return words;
}

std::string_view clue_of(const GridWord& word) {
  const auto& clues = word.down ? down_clues() : across_clues();
  return clues[static_cast<std::size_t>(word.clue_position())];
}

// The clue the clue keys are on, with its word's length and fill, in the
// words its box prints.
Words clue_text(const PlayState& state) {
  const bool down = state.down_active;
  const auto& clues = down ? down_clues() : across_clues();
  const GridWord word = word_numbered(down ? state.down_number : state.across_number, down);
  return word_text(state, word,
                   clues[static_cast<std::size_t>(down ? state.down_index : state.across_index)]);
}

Words play_summary(const PlayState& state) {
  Words words = clue_text(state);
  words.sentence(square_text(state));
  return words;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The text screen's rows as sentences: the printable characters of each
// row, the shade and the box lines taken as spaces, one space between words.
Words text_screen_words(const Screen& screen) {
  Words words;
  for (int row = 1; row <= Screen::text_rows; ++row) {
    Words line;
    bool space = false;
    for (int column = 1; column <= Screen::columns; ++column) {
      // Held unsigned, so characters from 0x80 up compare as large values and are taken as spaces.
      const std::uint8_t c = screen.text_cell(row, column).character;
      if (c <= ' ' || c >= 0x7F) {
        // A gap is only remembered here and written before the next printable character. Leading
        // and trailing blanks therefore vanish, and "  VOL   I " becomes "VOL I".
        space = !line.empty();
        continue;
      }
      if (space) line.add(' ');
      space = false;
      line.add(static_cast<char>(c));
    }
    words.sentence(line);
  }
  return words;
}

void say_in_play(Game& game, Announced what, std::string_view text) {
  if (text.empty()) return;
  // The summary is a temporary that lives until announce() returns, so its view is valid for the
  // length of the call.
  game.screen.announce(what, text, play_summary(game.state).text());
}

}  // namespace

void say_play_begins(Game& game) {
  const Words summary = play_summary(game.state);
  game.screen.announce(Announced::screen, summary.text(), summary.text());
}

void say_cursor_moved(Game& game, int from_square) {
  PlayState& state = game.state;
  const int to = state.current_square;
  if (!is_square(to)) return;
  const GridCell from = is_square(from_square) ? cell_of(from_square) : GridCell{};
  const GridCell at = cell_of(to);
  const bool same_row = from.row == at.row, same_column = from.column == at.column;
  // A click off the cursor's row and column takes the direction the clue
  // boxes show.
  const bool down = same_row ? false : same_column ? true : state.down_active;
  const bool turned = down != state.moved_down;
  state.moved_down = down;
  // The next square along a row or down a column is always in the same word.
  const bool next = down ? same_column && std::abs(from.row - at.row) == 1
                         : same_row && std::abs(from.column - at.column) == 1;
  if (from_square == to || (next && !turned)) {
    say_in_play(game, Announced::cursor, content_of(state));
    return;
  }
  Words words;
  if (const GridWord word = word_through(at, down); word.exists())
    words = word_text(state, word, {});
  words.sentence(square_text(state));
  say_in_play(game, Announced::cursor, words.text());
}

void say_square_changed(Game& game, bool was_blank) {
  const PlayState& state = game.state;
  Words words;
  words.add(content_of(state));
  if (was_blank && is_square(state.current_square) &&
      !state.entries[static_cast<std::size_t>(state.current_square)].empty()) {
    for (const bool down : {false, true}) {
      const GridWord word = word_through(cell_of(state.current_square), down);
      if (!word.exists() || letters_in(state, word) < word.length) continue;
      Words filled;
      filled.fill(phrase::word_filled, {name_of(word).text()});
      words.sentence(filled);
    }
  }
  say_in_play(game, Announced::square, words.text());
}

void say_clue(Game& game, bool direction_changed) {
  const PlayState& state = game.state;
  Words words;
  if (direction_changed) {
    words.fill(phrase::active, {direction_name(state.down_active)});
  }
  words.sentence(clue_text(state));
  say_in_play(game, Announced::clue, words.text());
}

void say_where_am_i(Game& game) {
  const PlayState& state = game.state;
  int filled = 0;
  for (int square = 1; square <= square_count; ++square) {
    if (!state.entries[static_cast<std::size_t>(square)].empty()) ++filled;
  }
  Words words = square_text(state);
  if (is_square(state.current_square)) {
    for (const bool down : {false, true}) {
      const GridWord word = word_through(cell_of(state.current_square), down);
      if (word.exists()) words.sentence(word_text(state, word, clue_of(word)));
    }
  }
  const bool down = state.down_active;
  Words active;
  active.fill(
      phrase::active,
      {name_of(word_numbered(down ? state.down_number : state.across_number, down)).text()});
  words.sentence(active);
  Words count;
  count.fill(phrase::filled, {Digits(filled).text(), Digits(square_count).text()});
  words.sentence(count);
  say_in_play(game, Announced::where, words.text());
}

void say_question(Screen& screen, std::span<const std::string_view> lines) {
  Words words;
  for (const std::string_view line : lines) {
    const std::string_view shown = trimmed(line);
    if (shown.empty()) continue;
    // Lines are joined by a space and not a stop, so a question broken over several rows is spoken
    // as one sentence.
    if (!words.empty()) words.add(' ');
    words.add(shown);
  }
  screen.announce(Announced::screen, words.text(), words.text());
}

void say_title(Screen& screen, std::span<const std::string_view> said,
               std::span<const std::string_view> shown) {
  Words text, summary;
  text.add(phrase::lettering);
  summary.add(phrase::lettering);
  // The two texts differ only in their lines: the spoken one takes those in said, the summary
  // those in shown.
  for (const std::string_view line : said) text.sentence(trimmed(line));
  for (const std::string_view line : shown) summary.sentence(trimmed(line));
  screen.announce(Announced::screen, text.text(), summary.text());
}

void say_solution_shown(Game& game) {
  const PlayState& state = game.state;
  Words summary;
  summary.add(phrase::solution_shown);
  if (is_square(state.current_square)) {
    const GridCell cell = cell_of(state.current_square);
    const char answer = solution_cell(cell.row, cell.column);
    Words square;
    add_place(square, state.current_square);
    square.add(phrase::part);
    square.fill(phrase::answer, {std::string_view(&answer, 1)});
    summary.sentence(square);
  }
  game.screen.announce(Announced::screen, phrase::solution_shown, summary.text());
}

void say_solution_hidden(Game& game) {
  // With the cursor off the grid the text is empty and nothing is announced.
  say_in_play(game, Announced::screen, square_text(game.state).text());
}

void say_end_screen(Screen& screen) {
  const Words words = text_screen_words(screen);
  screen.announce(Announced::screen, words.text(), words.text());
}

void say_outcome(Screen& screen, std::string_view message) {
  // The message alone is spoken, with the screen's text as the summary, so the screen should
  // already show what the summary is to hold.
  screen.announce(Announced::outcome, message, text_screen_words(screen).text());
}

}  // namespace vizer
