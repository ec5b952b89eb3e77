// Loading and saving the progress file on the board screen: a full file
// (125 letters, with the resume prompt answered C), a letters line of many
// megabytes (read through in bounded memory), and a save, which includes
// flushing the file to disk and renaming it into place.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "game/game.h"
#include "progress/progress_file.h"
#include "support/native_file_system.h"
#include "support/probe_fixture.h"
#include "support/temp_dir.h"

namespace {

using vizer::Game;

class AnswersContinue : public vizer::Host {
 public:
  void present(const vizer::Screen&, std::span<const vizer::FrameRect>) override {}
  vizer::WaitResult wait(vizer::WaitFor) override {
    vizer::WaitResult result;
    result.inputs.emplace_back("c");
    return result;
  }
};

// A game on the board screen, as start-up has it when it probes the file.
struct BoardGame {
  explicit BoardGame(const vizer::testing::TempDir& dir) : files(dir.path().string()) {
    vizer::testing::prepare_progress_probe(game);
  }
  AnswersContinue host;
  vizer::NativeFileSystem files;
  Game game{host, files};
};

void write_file(const vizer::testing::TempDir& dir, const std::string& bytes) {
  std::ofstream(dir.path() / std::string(vizer::progress_file_name), std::ios::binary) << bytes;
}

std::string full_file() {
  std::string letters;
  for (int i = 0; i < vizer::square_count; ++i) letters += static_cast<char>('A' + i % 26);
  return letters + "\r\n 37 \r\n";
}

void load(benchmark::State& state, const vizer::testing::TempDir& dir) {
  for (auto _ : state) {
    state.PauseTiming();
    auto board = std::make_unique<BoardGame>(dir);
    state.ResumeTiming();
    vizer::load_progress(board->game);
    benchmark::DoNotOptimize(board->game.state.entries);
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
}

void BM_LoadProgressFullFile(benchmark::State& state) {
  const vizer::testing::TempDir dir;
  write_file(dir, full_file());
  load(state, dir);
}
BENCHMARK(BM_LoadProgressFullFile);

// One letters line of the given size without a line end: all of it is read,
// only 125 characters are kept.
void BM_LoadProgressHugeLine(benchmark::State& state) {
  const vizer::testing::TempDir dir;
  write_file(dir, std::string(static_cast<std::size_t>(state.range(0)), 'Q'));
  load(state, dir);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadProgressHugeLine)->Arg(1 << 20)->Arg(1 << 26)->Unit(benchmark::kMillisecond);

void BM_SaveProgress(benchmark::State& state) {
  const vizer::testing::TempDir dir;
  BoardGame board(dir);
  for (int i = 1; i <= vizer::square_count; ++i) {
    board.game.state.entries[static_cast<std::size_t>(i)] =
        std::string(1, static_cast<char>('A' + i % 26));
  }
  for (auto _ : state) {
    if (vizer::save_progress(board.game) != 0) state.SkipWithError("saving failed");
  }
}
BENCHMARK(BM_SaveProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
