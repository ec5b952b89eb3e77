// The journal: what journaling one key costs (encoding the record and one
// append to the hidden file, never flushed), and bringing a game back from a
// 5,000-key journal on disk, from reading the journal to the whole frame
// handed to the host.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/keystroke.h"
#include "journal/journal_writer.h"
#include "journal/journaled_game.h"
#include "support/native_file_system.h"
#include "support/temp_dir.h"

namespace {

using vizer::keystroke::cursor_key;
using vizer::keystroke::CursorKey;

void BM_JournalOneKey(benchmark::State& state) {
  const vizer::testing::TempDir dir;
  vizer::NativeJournalStorage storage(dir.path().string());
  vizer::JournalWriter writer(storage, vizer::JournalHeader{}, nullptr);
  vizer::WaitResult key;
  key.inputs.emplace_back("e");
  for (auto _ : state) writer.add(key);
}
BENCHMARK(BM_JournalOneKey);

// Plays the keys given, then ends the run as a kill would, at its next wait.
class KeysThenGone : public vizer::Host {
 public:
  explicit KeysThenGone(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  void present(const vizer::Screen&, std::span<const vizer::FrameRect>) override { ++presents; }
  vizer::WaitResult wait(vizer::WaitFor) override {
    vizer::WaitResult result;
    if (next_ == keys_.size()) {
      result.kind = vizer::WaitResult::Kind::script_used_up;
    } else {
      result.inputs.emplace_back(keys_[next_++]);
    }
    return result;
  }
  int presents = 0;

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
};

// Play as it comes: mostly letters and moves, now and then a clue key, a
// swap of direction and the solution overlay.
std::vector<std::string> five_thousand_keys() {
  const std::vector<std::string> moves = {cursor_key(CursorKey::right), cursor_key(CursorKey::down),
                                          cursor_key(CursorKey::left), cursor_key(CursorKey::up)};
  std::vector<std::string> keys = {" "};
  while (keys.size() < 5000) {
    const std::size_t n = keys.size();
    if (n % 500 == 0) {
      keys.emplace_back("\\");
      keys.emplace_back("x");
    } else if (n % 97 == 0) {
      keys.emplace_back("+");
    } else if (n % 131 == 0) {
      keys.emplace_back("[");
    } else if (n % 3 == 0) {
      keys.push_back(moves[(n / 3) % moves.size()]);
    } else {
      keys.emplace_back(1, static_cast<char>('a' + n % 26));
    }
  }
  return keys;
}

void BM_RestoreFiveThousandKeys(benchmark::State& state) {
  const vizer::testing::TempDir dir;
  vizer::NativeFileSystem files(dir.path().string());
  vizer::NativeJournalStorage storage(dir.path().string());
  {
    KeysThenGone played(five_thousand_keys());
    vizer::JournaledGame game(played, files, storage, 0, {});
    game.run();
  }
  for (auto _ : state) {
    KeysThenGone nothing_more({});
    vizer::JournaledGame game(nothing_more, files, storage, 0, {});
    game.run();
    if (game.restored_waits() != 5000 || nothing_more.presents != 1) {
      state.SkipWithError("the game did not come back whole");
    }
  }
}
BENCHMARK(BM_RestoreFiveThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace
