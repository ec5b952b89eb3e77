// The screen's hot paths: a flood fill of the whole screen, a line of text,
// and what one game costs in memory.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "display/posix_file_system.h"
#include "driver/game.h"
#include "support/scripted_keyboard.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

struct BenchScreen {
  testing::ScriptedKeyboard keyboard;
  testing::TempDir dir;
  PosixFileSystem files{dir.path().string()};
  Screen screen{keyboard, files};

  BenchScreen() { screen.set_mode(Mode::graphics); }
};

void BM_FullScreenFloodFill(benchmark::State& state) {
  BenchScreen s;
  int paint = 1;
  for (auto _ : state) {
    // Each fill repaints every pixel: the screen holds the other colour.
    s.screen.flood_fill({320, 240}, paint);
    paint = 3 - paint;
    benchmark::DoNotOptimize(s.screen.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * Screen::width * Screen::height);
}
BENCHMARK(BM_FullScreenFloodFill)->Unit(benchmark::kMicrosecond);

void BM_PrintText80(benchmark::State& state) {
  BenchScreen s;
  const std::string line(80, '\xB2');
  for (auto _ : state) {
    s.screen.locate(12, 1);
    s.screen.print_text(line, false);
    benchmark::DoNotOptimize(s.screen.pixels().data());
  }
}
BENCHMARK(BM_PrintText80);

// One game in graphics mode: its own size and the heap it holds.
void BM_GameMemory(benchmark::State& state) {
  testing::ScriptedKeyboard keyboard;
  testing::TempDir dir;
  PosixFileSystem files{dir.path().string()};
  double heap = 0;
  for (auto _ : state) {
    const auto before = mallinfo2().uordblks;
    auto game = std::make_unique<Game>(keyboard, files);
    game->screen.set_mode(Mode::graphics);
    heap = static_cast<double>(mallinfo2().uordblks - before) - sizeof(Game);
    benchmark::DoNotOptimize(game.get());
  }
  state.counters["sizeof_game"] = sizeof(Game);
  state.counters["heap_bytes"] = heap;
  state.counters["total_bytes"] = heap + sizeof(Game);
}
BENCHMARK(BM_GameMemory)->Iterations(10);

}  // namespace
}  // namespace vizer
