// One turtle string of 100 commands: nine letter-A glyphs, each followed by
// a blank move back to its start, so every iteration draws the same pixels.

#include <benchmark/benchmark.h>

#include <string>

#include "display/screen.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

std::string hundred_commands() {
  std::string text = "c1";
  for (int i = 0; i < 9; ++i) text += "br2u5nr8u3e4f4d8bl10";  // 11 commands
  return text;
}

void BM_TurtleHundredCommands(benchmark::State& state) {
  testing::ScriptedHost host;
  testing::TempDir dir;
  NativeFileSystem files{dir.path().string()};
  Screen screen{host, files};
  screen.set_mode(Mode::graphics);
  screen.plot(Point{100, 100}, 7);
  const std::string text = hundred_commands();
  for (auto _ : state) {
    screen.draw_turtle(text);
    benchmark::DoNotOptimize(screen.pen_x());
  }
}
BENCHMARK(BM_TurtleHundredCommands);

}  // namespace
}  // namespace vizer
