// The committed game spoken_game.keys and what it tells a screen reader,
// spoken_game.said, one text a line: the replay tool must say exactly that,
// and the page's test (tests/web/access.test.mjs) checks its live region
// against the same file, so the two sides agree. After a deliberate change
// of the texts, write the file anew with (one line)
//   build/vizer-replay --out /tmp --announcements tests/scenarios/spoken_game.said
//     tests/scenarios/spoken_game.keys

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "replay/replay.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

const std::filesystem::path scenario_dir =
    std::filesystem::path(VIZER_SOURCE_DIR) / "tests" / "scenarios";

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SpokenGame, TheReplaySaysTheCommittedTranscript) {
  testing::TempDir dir;
  ReplayOptions options;
  options.dir = dir.path().string();
  options.out = dir.path().string();
  options.script_file = (scenario_dir / "spoken_game.keys").string();
  options.announcements_file = (dir.path() / "said.txt").string();
  std::ostringstream err;
  ASSERT_EQ(run_replay(options, err), 0) << err.str();
  const std::string expected = read_file(scenario_dir / "spoken_game.said");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(dir.read("said.txt"), expected);
}

}  // namespace
}  // namespace vizer
