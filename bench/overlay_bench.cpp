// The solution overlay: drawing it up to its key wait, and erasing and
// redrawing the message panel after the key.

#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/game_runner.h"
#include "screens/solution_overlay.h"
#include "support/native_file_system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using Clock = std::chrono::steady_clock;

// Answers every key wait at once, noting when it came; the first poll of the
// key loop ends the run, leaving the game in play.
class OverlayHost : public Host {
 public:
  void present(const Screen&, std::span<const FrameRect>) override {}
  WaitResult wait(WaitFor why) override {
    WaitResult result;
    if (why == WaitFor::poll) {
      result.kind = WaitResult::Kind::script_used_up;
      return result;
    }
    waited_at = Clock::now();
    result.inputs.push_back("x");
    return result;
  }

  Clock::time_point waited_at;
};

struct GameInPlay {
  OverlayHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  GameRunner runner{host, files};
  Game& game = runner.game();

  GameInPlay() { runner.run(); }
};

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_OverlayUntilKeyWait(benchmark::State& state) {
  GameInPlay play;
  for (auto _ : state) {
    const auto start = Clock::now();
    show_solution(play.game);
    state.SetIterationTime(seconds(play.host.waited_at - start));
  }
}
BENCHMARK(BM_OverlayUntilKeyWait)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OverlayEraseAndRedraw(benchmark::State& state) {
  GameInPlay play;
  for (auto _ : state) {
    show_solution(play.game);
    state.SetIterationTime(seconds(Clock::now() - play.host.waited_at));
  }
}
BENCHMARK(BM_OverlayEraseAndRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vizer
