// Random progress files loaded on the board screen: nothing may crash, hang
// or write a file, and play must begin from a state the game can handle:
// every entry empty or one capital A..Z, the cursor on a square 1..125, no
// entries at all when play starts afresh, and at most one one-line warning.
// The resume prompt is answered R for inputs whose length is a multiple of
// three and C otherwise, so both answers are explored.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/game.h"
#include "progress/progress_file.h"
#include "support/probe_fixture.h"

namespace {

class Answering : public vizer::Host {
 public:
  explicit Answering(char answer) : answer_(answer) {}
  void present(const vizer::Screen&, std::span<const vizer::FrameRect>) override {}
  vizer::WaitResult wait(vizer::WaitFor why) override {
    // Loading never polls; only the resume prompt may wait, and only once.
    if (why != vizer::WaitFor::key || ++waits_ > 1) std::abort();
    vizer::WaitResult result;
    result.inputs.emplace_back(std::string(1, answer_));
    return result;
  }
  void warn(std::string_view line) override { warnings.emplace_back(line); }

  std::vector<std::string> warnings;

 private:
  char answer_;
  int waits_ = 0;
};

class BytesInput : public vizer::InputFile {
 public:
  explicit BytesInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  int read_byte() override { return next_ < bytes_.size() ? bytes_[next_++] : -1; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

// The progress file holds the fuzzer's bytes; writing is never allowed.
class OneFile : public vizer::FileSystem {
 public:
  explicit OneFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::unique_ptr<vizer::InputFile> open_input(std::string_view name) override {
    if (name != vizer::progress_file_name) vizer::raise_failure(vizer::failure::file_not_found);
    return std::make_unique<BytesInput>(bytes_);
  }
  std::unique_ptr<vizer::OutputFile> open_output(std::string_view) override { std::abort(); }

 private:
  std::span<const std::uint8_t> bytes_;
};

bool valid_entry(const std::string& entry) {
  return entry.empty() || (entry.size() == 1 && entry[0] >= 'A' && entry[0] <= 'Z');
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Answering host(size % 3 == 0 ? 'r' : 'c');
  OneFile files({data, size});
  vizer::Game game(host, files);
  vizer::testing::prepare_progress_probe(game);
  vizer::load_progress(game);

  const vizer::PlayState& state = game.state;
  check(state.resumed == 0 || state.resumed == 1);
  check(state.file_had_letters == 0 || state.file_had_letters == 1);
  for (int i = 1; i <= vizer::square_count; ++i) {
    const std::string& entry = state.entries[static_cast<std::size_t>(i)];
    check(valid_entry(entry));
    if (state.resumed == 0) check(entry.empty());
  }
  if (state.resumed == 1) {
    check(state.current_square >= 1 && state.current_square <= vizer::square_count);
  }
  check(host.warnings.size() <= 1);
  for (const std::string& warning : host.warnings) {
    check(warning.find('\n') == std::string::npos);
  }
  return 0;
}
