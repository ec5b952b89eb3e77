// The solution overlay: drawing it up to its key wait, and erasing and
// redrawing the message panel after the key.

#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/run_game.h"
#include "game/game.h"
#include "posix/posix_file_system.h"
#include "screens/solution_overlay.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using Clock = std::chrono::steady_clock;

// Answers every key wait at once, noting when it came; the first poll of the
// key loop ends the start-up, leaving the game in play.
class OverlayKeyboard : public KeyboardDevice {
 public:
  struct ReachedPlay {};

  void await_keystrokes(KeyboardBuffer& buffer, Wait why) override {
    if (why == Wait::poll) throw ReachedPlay{};
    waited_at = Clock::now();
    buffer.keystrokes.push_back("x");
  }

  Clock::time_point waited_at;
};

struct GameInPlay {
  OverlayKeyboard keyboard;
  testing::TempDir dir;
  PosixFileSystem files{dir.path().string()};
  Game game{keyboard, files};

  GameInPlay() {
    try {
      run_game(game);
    } catch (const OverlayKeyboard::ReachedPlay&) {
    }
  }
};

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_OverlayUntilKeyWait(benchmark::State& state) {
  GameInPlay play;
  for (auto _ : state) {
    const auto start = Clock::now();
    show_solution(play.game);
    state.SetIterationTime(seconds(play.keyboard.waited_at - start));
  }
}
BENCHMARK(BM_OverlayUntilKeyWait)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OverlayEraseAndRedraw(benchmark::State& state) {
  GameInPlay play;
  for (auto _ : state) {
    show_solution(play.game);
    state.SetIterationTime(seconds(Clock::now() - play.keyboard.waited_at));
  }
}
BENCHMARK(BM_OverlayEraseAndRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vizer
