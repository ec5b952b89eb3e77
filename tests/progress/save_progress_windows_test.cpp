// Saves that Windows refuses: a read-only file, and one another program held
// unshared while the game started.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "failed_save.h"
#include "progress_test_game.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::esc;
using testing::expect_failed_save;
using testing::letters_line;
using testing::old_file;
using testing::play_from;
using testing::progress_file;
using testing::progress_name;
using testing::TestGame;

TEST(SaveProgress, AReadOnlyFileIsKeptAndTheFailureSaid) {
  TestGame t;
  t.dir.write(progress_name, old_file);
  const std::wstring path = (t.dir.path() / progress_name).wstring();
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  const auto start = play_from(t, "c", {"B", esc, "y"});
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  expect_failed_save(t.game, start.end, "Path/File access error");
  EXPECT_EQ(t.state().last_error, failure::bad_file_name_or_number);
  EXPECT_EQ(t.dir.read(progress_name), old_file);
}

// Another program held the file, sharing it with nobody, when the game
// started: play starts afresh with a warning, and the save keeps the old
// file beside the new one instead of writing over progress it never saw.
TEST(SaveProgress, AFileHeldUnsharedAtTheStartIsKeptAside) {
  TestGame t;
  t.dir.write(progress_name, old_file);
  const std::wstring path = (t.dir.path() / progress_name).wstring();
  HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  t.host.type(" ");
  t.host.then_check([&] {
    CloseHandle(held);
    for (const char* key : {"N", esc.c_str(), "y"}) t.host.press(key);
  });
  const auto end = t.play();
  ASSERT_EQ(t.host.warnings.size(), 1u);
  EXPECT_NE(t.host.warnings[0].find("cannot be read"), std::string::npos);

  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(exit_status_of(*end), 0);
  const std::string message =
      "Your progress was saved. The unreadable old file is now vizer5.sav.unreadable";
  EXPECT_EQ(end->message, message);
  const std::string row_25 = testing::text_mode_row(t.screen(), 25);
  EXPECT_EQ(row_25, message + std::string(80 - message.size(), ' '));
  EXPECT_EQ(t.dir.read(progress_name), progress_file(letters_line("N"), " 1 "));
  EXPECT_EQ(t.dir.read("vizer5.sav.unreadable"), old_file);
}

}  // namespace
}  // namespace vizer
