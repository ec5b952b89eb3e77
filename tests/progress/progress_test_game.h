#pragma once
// Starting a game on a given progress file and looking at it when play
// begins, with the resume prompt (if it comes) answered by given keys.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace vizer::testing {

inline const std::string progress_name = "vizer5.sav";

// The game when the key loop first asks for a key, and how the run ended.
struct PlayStart {
  bool prompt_shown = false;
  std::array<std::string, square_count + 1> entries{};
  int square = 0;
  int resumed = 0;
  std::vector<std::string> warnings;
  std::optional<ProgramEnd> end;
};

// 125 characters 255: the letters line of an empty grid.
inline std::string blank_line() {
  return std::string(square_count, '\xff');
}

// A letters line with `letters` from square 1 on and blanks after them.
inline std::string letters_line(const std::string& letters) {
  std::string line = blank_line();
  line.replace(0, letters.size(), letters);
  return line;
}

inline std::string progress_file(const std::string& letters, const std::string& square_line) {
  return letters + "\r\n" + square_line + "\r\n";
}

inline const std::string esc = "\x1b";

// Plays the title key, answers a resume prompt (if one comes) with the keys of
// `answer`, records the game when play begins, then plays the keystrokes of
// `then` (each one character, or character 0 and a scan code). `after_title`
// runs once the title key has been taken, when the game has read its
// progress file. Works with a TestGame or anything with its keyboard, game
// and play().
template <class AnyTestGame>
PlayStart play_from(
    AnyTestGame& t, const std::string& answer = "c", const std::vector<std::string>& then = {},
    const std::function<void()>& after_title = [] {}) {
  PlayStart start;
  auto record = [&t, &start, then] {
    start.entries = t.game.state.entries;
    start.square = t.game.state.current_square;
    start.resumed = t.game.state.resumed;
    start.warnings = t.host.warnings;
    for (const std::string& key : then) t.host.press(key);
  };
  t.host.type(" ");
  t.host.then_check([&t, &start, answer, record, after_title] {
    after_title();
    start.prompt_shown = t.host.waits.back() == WaitFor::key;
    if (start.prompt_shown) {
      t.host.type(answer);
      t.host.then_check(record);
    } else {
      record();
    }
  });
  start.end = t.play();
  return start;
}

}  // namespace vizer::testing
