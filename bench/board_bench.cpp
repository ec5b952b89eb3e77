// The board screen and the keys that change it during play.

#include <benchmark/benchmark.h>

#include "board/cursor.h"
#include "board/letters.h"
#include "support/board_fixture.h"

namespace vizer {
namespace {

// Start-up from the cleared screen to the cursor on square 1 (no progress
// file in the directory).
void BM_BoardScreen(benchmark::State& bench) {
  testing::TestGame test;
  for (auto _ : bench) {
    testing::enter_board_screen(test.game);
    benchmark::DoNotOptimize(test.screen().pixels().data());
  }
}
BENCHMARK(BM_BoardScreen)->Unit(benchmark::kMicrosecond);

void BM_ArrowKey(benchmark::State& bench) {
  testing::BoardGame test;
  for (auto _ : bench) {
    erase_cursor(test.game);
    move_right(test.game);
  }
}
BENCHMARK(BM_ArrowKey)->Unit(benchmark::kMicrosecond);

// Into an empty square. Emptying the entry without touching the screen makes
// each key draw its letter again over the same pixels, as on a blank square.
void BM_LetterKey(benchmark::State& bench) {
  testing::BoardGame test;
  for (auto _ : bench) {
    letter_key(test.game, 'W');
    test.state().entries[1].clear();
  }
}
BENCHMARK(BM_LetterKey)->Unit(benchmark::kMicrosecond);

// Over the letter already there: erase by fill, cursor, new letter.
void BM_LetterOverLetter(benchmark::State& bench) {
  testing::BoardGame test;
  letter_key(test.game, 'M');
  char letter = 'W';
  for (auto _ : bench) {
    letter_key(test.game, letter);
    letter = letter == 'W' ? 'M' : 'W';
  }
}
BENCHMARK(BM_LetterOverLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vizer
