// Saves that the POSIX permission bits (or, for root, the immutable flag)
// refuse.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "failed_save.h"
#include "progress_test_game.h"
#include "support/refusing_files.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::esc;
using testing::expect_failed_save;
using testing::letters_line;
using testing::names_in;
using testing::old_file;
using testing::play_from;
using testing::progress_file;
using testing::progress_name;
using testing::TestGame;

// A read-only directory around a file that may not be written either: the
// save fails, says so, and the old file stays.
TEST(SaveProgress, ReadOnlyDirectoryAndFileKeepTheOldFileAndSaySo) {
  TestGame t;
  t.dir.write(progress_name, old_file);
  testing::RefusingNewFiles directory(t.dir.path());
  testing::RefusingWrites file(t.dir.path() / progress_name);
  if (!directory.ok() || !file.ok()) GTEST_SKIP() << "this file system cannot refuse writes here";
  const auto start = play_from(t, "c", {"B", esc, "y"});
  file.undo();
  directory.undo();
  expect_failed_save(t.game, start.end, "Path/File access error");
  EXPECT_EQ(t.state().last_error, failure::bad_file_name_or_number);
  EXPECT_EQ(t.dir.read(progress_name), old_file);
}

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

// A file the player may write but not read: play starts afresh with a
// warning, and the save keeps the old file beside the new one instead of
// writing over progress it never saw.
TEST(SaveProgress, AnUnreadableFileIsKeptAsideNotOverwritten) {
  if (geteuid() == 0) GTEST_SKIP() << "the mode bits do not stop root from reading";
  TestGame t;
  t.dir.write(progress_name, old_file);
  ASSERT_EQ(chmod((t.dir.path() / progress_name).c_str(), 0200), 0);
  const auto start = play_from(t, "c", {"N", esc, "y"});
  ASSERT_EQ(start.warnings.size(), 1u);
  EXPECT_NE(start.warnings[0].find("cannot be read"), std::string::npos);
  EXPECT_EQ(start.entries[1], "");

  ASSERT_TRUE(start.end.has_value());
  EXPECT_EQ(exit_status_of(*start.end), 0);
  const std::string message =
      "Your progress was saved. The unreadable old file is now vizer5.sav.unreadable";
  EXPECT_EQ(start.end->message, message);
  const std::string row_25 = testing::text_mode_row(t.screen(), 25);
  EXPECT_EQ(row_25, message + std::string(80 - message.size(), ' '));
  EXPECT_EQ(t.dir.read(progress_name), progress_file(letters_line("N"), " 1 "));
  ASSERT_EQ(chmod((t.dir.path() / "vizer5.sav.unreadable").c_str(), 0600), 0);
  EXPECT_EQ(t.dir.read("vizer5.sav.unreadable"), old_file);
}

}  // namespace
}  // namespace vizer
