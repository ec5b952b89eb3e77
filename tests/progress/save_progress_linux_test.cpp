// A save into a directory that takes no new file, which the POSIX permission
// bits (or, for root, the immutable flag) bring about.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failed_save.h"
#include "progress_test_game.h"
#include "support/refusing_files.h"

namespace vizer {
namespace {

using testing::esc;
using testing::names_in;
using testing::old_file;
using testing::play_from;
using testing::progress_name;
using testing::TestGame;

// A read-only directory around a file the player may write: saved in place,
// with nothing more to say (the save could never succeed before).
TEST(SaveProgress, ReadOnlyDirectoryWithAWritableFileSavesInPlace) {
  TestGame t;
  t.dir.write(progress_name, old_file);
  testing::RefusingNewFiles directory(t.dir.path());
  if (!directory.ok()) GTEST_SKIP() << "this file system cannot refuse new files here";
  const auto start = play_from(t, "c", {"B", esc, "y"});
  directory.undo();
  ASSERT_TRUE(start.end.has_value());
  EXPECT_EQ(start.end->reason, EndReason::quit);
  EXPECT_EQ(start.end->message, "");
  std::string saved = old_file;
  saved[2] = 'B';  // continued on square 3
  EXPECT_EQ(t.dir.read(progress_name), saved);
  EXPECT_EQ(names_in(t.dir.path()), std::vector<std::string>{progress_name});
}

}  // namespace
}  // namespace vizer
