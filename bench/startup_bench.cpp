// From nothing to the title screen waiting for its key, and the keys of play
// that the board benchmarks leave out.

#include <benchmark/benchmark.h>

#include "board/letters.h"
#include "clues/clue_boxes.h"
#include "support/board_fixture.h"

namespace vizer {
namespace {

// A fresh game object up to the title's wait for a key: everything the
// process does before it first shows a frame, bar the window itself.
void BM_StartUpToTitle(benchmark::State& bench) {
  for (auto _ : bench) {
    testing::TestGame test;
    test.play();
    benchmark::DoNotOptimize(test.screen().pixels().data());
  }
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMicrosecond);

void BM_SpaceKey(benchmark::State& bench) {
  testing::BoardGame test;
  letter_key(test.game, 'W');
  for (auto _ : bench) space_key(test.game);
}
BENCHMARK(BM_SpaceKey)->Unit(benchmark::kMicrosecond);

void BM_NextClue(benchmark::State& bench) {
  testing::BoardGame test;
  for (auto _ : bench) next_clue(test.game);
}
BENCHMARK(BM_NextClue)->Unit(benchmark::kMicrosecond);

void BM_ToggleDirection(benchmark::State& bench) {
  testing::BoardGame test;
  for (auto _ : bench) {
    std::swap(test.state().across_active, test.state().down_active);
    toggle_direction(test.game);
  }
}
BENCHMARK(BM_ToggleDirection)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vizer
