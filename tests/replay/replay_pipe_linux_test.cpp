// The script through a named pipe, as POSIX systems have them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "replay/replay.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::TempDir;

// A script coming through a pipe is played as it arrives: the shot after x
// is taken while the writer still holds back the rest.
TEST(Replay, PlaysFromAPipeAsTheScriptArrives) {
  TempDir dir;
  const auto pipe = dir.path() / "script";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const auto board_shot = dir.path() / "out" / "board.png";
  bool shot_before_the_rest = false;
  std::thread writer([&] {
    std::ofstream out(pipe, std::ios::binary);  // waits for the replay to open it
    out << "x <Shot board> " << std::flush;
    for (int i = 0; i < 500 && !std::filesystem::exists(board_shot); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    shot_before_the_rest = std::filesystem::exists(board_shot);
    out << "<Esc> n";
  });

  ReplayOptions options;
  options.dir = dir.path().string();
  options.out = (dir.path() / "out").string();
  options.script_file = pipe.string();
  std::ostringstream err;
  const int status = run_replay(options, err);
  // Should the replay never have opened the pipe, this lets the writer go.
  const int release = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  writer.join();
  close(release);

  EXPECT_EQ(status, 0) << err.str();
  EXPECT_TRUE(shot_before_the_rest);
}

}  // namespace
}  // namespace vizer
