// Shots are files of the replay's own, which Windows refuses under the names
// of its devices as it refuses them for the game's files.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>

#include "replay/replay.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::TempDir;

TEST(Replay, AShotNamedAsAWindowsDeviceIsABadFileName) {
  for (const std::string& name : std::to_array<std::string>({"nul.sav", "COM1", "CON"})) {
    TempDir dir;
    const std::filesystem::path out = dir.path() / "out";
    ReplayOptions options;
    options.dir = dir.path().string();
    options.out = out.string();
    options.script_text = "x <Shot " + name + "> h";
    std::ostringstream err;
    EXPECT_EQ(run_replay(options, err), 1) << name;
    EXPECT_EQ(err.str(), "vizer-replay: cannot write " + (out / (name + ".png")).string() +
                             ": Bad file name\n");
    // The run stopped at the shot, and left nothing.
    EXPECT_TRUE(std::filesystem::is_empty(out)) << name;
  }
}

}  // namespace
}  // namespace vizer
