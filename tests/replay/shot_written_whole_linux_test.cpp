// A shot that cannot be written whole (here the file size limit, as a full
// disk would stop it) leaves what stood under its name, and no part of it.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "replay/replay.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::TempDir;

TEST(Replay, AShotThatCannotBeWrittenWholeLeavesTheOldFile) {
  TempDir dir;
  dir.write("board.png", "the picture before");
  ReplayOptions options;
  options.dir = dir.path().string();
  options.out = dir.path().string();
  options.script_text = "x <Shot board> h";

  // A board's picture takes some 6 KB.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 1024;
  const auto signal_before = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::ostringstream err;
  const int status = run_replay(options, err);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signal_before);

  EXPECT_EQ(status, 1);
  EXPECT_EQ(err.str(),
            "vizer-replay: cannot write " + (dir.path() / "board.png").string() + ": Disk full\n");
  EXPECT_EQ(dir.read("board.png"), "the picture before");
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
    ++files;
  EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace vizer
