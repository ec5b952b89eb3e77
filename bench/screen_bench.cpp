// The screen's hot paths: flood fills of the whole screen and of many short
// spans, a line of text, and what one game costs in memory.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "game/game.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

struct BenchScreen {
  testing::ScriptedHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  Screen screen{host, files};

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

// A fill of short spans: upright walls every fourth column, each with a gap,
// cut the screen into 160 columns of 3-pixel spans that meet through the gaps.
void BM_FloodFillShortSpans(benchmark::State& state) {
  BenchScreen s;
  for (int x = 3; x < Screen::width; x += 4) {
    const double gap = x % 8 == 3 ? 20 : 460;
    s.screen.draw_line({static_cast<double>(x), 0}, {static_cast<double>(x), gap - 1}, 4);
    s.screen.draw_line({static_cast<double>(x), gap + 1}, {static_cast<double>(x), 479}, 4);
  }
  int paint = 1;
  for (auto _ : state) {
    s.screen.flood_fill({0, 240}, paint, 4);
    paint = 3 - paint;
    benchmark::DoNotOptimize(s.screen.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * (Screen::width / 4) * 3 * Screen::height);
}
BENCHMARK(BM_FloodFillShortSpans)->Unit(benchmark::kMicrosecond);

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
  testing::ScriptedHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  double heap = 0;
  for (auto _ : state) {
    const auto before = mallinfo2().uordblks;
    auto game = std::make_unique<Game>(host, files);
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
