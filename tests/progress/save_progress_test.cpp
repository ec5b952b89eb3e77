#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "failed_save.h"
#include "progress/progress_file.h"
#include "progress_test_game.h"
#include "support/native_file_system.h"
#include "support/system_files.h"
#include "support/text_cells.h"

namespace vizer {
namespace {

using testing::blank_line;
using testing::esc;
using testing::expect_failed_save;
using testing::letters_line;
using testing::names_in;
using testing::old_file;
using testing::play_from;
using testing::progress_file;
using testing::progress_name;
using testing::TestGame;

const std::string right_arrow{'\0', 77};

// Every letter A..Z over the 125 squares.
std::string alphabet_line() {
  std::string line;
  for (int i = 0; i < square_count; ++i) line += static_cast<char>('A' + i % 26);
  return line;
}

// A file the game wrote loads and saves back to the very same bytes.
TEST(SaveProgress, WritesTheFormatByteForByte) {
  const std::vector<std::string> files = {
      progress_file(letters_line("A"), " 5 "),
      progress_file(alphabet_line(), " 125 "),
      progress_file(letters_line("XY"), " 37 "),
  };
  for (const std::string& file : files) {
    SCOPED_TRACE(file.substr(file.size() - 7));
    TestGame t;
    t.dir.write(progress_name, file);
    const auto start = play_from(t, "c", {esc, "y"});
    ASSERT_TRUE(start.end.has_value());
    EXPECT_EQ(exit_status_of(*start.end), 0);
    EXPECT_EQ(t.dir.read(progress_name), file);
  }
}

TEST(SaveProgress, AnEmptyGridIsSavedAsBlanks) {
  TestGame t;
  const auto start = play_from(t, "c", {esc, "Y"});
  ASSERT_TRUE(start.end.has_value());
  EXPECT_EQ(t.dir.read(progress_name), progress_file(blank_line(), " 1 "));
}

TEST(SaveProgress, SavesTheSquareAtQuitNotTheOneRead) {
  TestGame t;
  t.dir.write(progress_name, progress_file(letters_line("A"), " 37 "));
  const auto start = play_from(t, "c", {right_arrow, "k", esc, "y"});
  ASSERT_TRUE(start.end.has_value());
  const int square = t.state().current_square;
  EXPECT_NE(square, 37);
  std::string letters = letters_line("A");
  letters[static_cast<std::size_t>(square - 1)] = 'K';
  EXPECT_EQ(t.dir.read(progress_name), progress_file(letters, " " + std::to_string(square) + " "));
}

TEST(SaveProgress, NoLeavesTheFileUntouched) {
  const std::string foreign = "hello, \"world\"\r\n 12 \r\n\x1a trailing bytes\xff";
  TestGame t;
  t.dir.write(progress_name, foreign);
  const auto start = play_from(t, "c", {"Z", esc, "n"});
  ASSERT_TRUE(start.end.has_value());
  EXPECT_EQ(exit_status_of(*start.end), 0);
  EXPECT_EQ(t.dir.read(progress_name), foreign);
}

// Only the failure trap writes last_error: the probe's 53 survives a save
// that succeeds.
TEST(SaveProgress, ASuccessfulSaveLeavesTheLastFailureAsItWas) {
  TestGame t;
  const auto start = play_from(t, "c", {"A", esc, "y"});
  ASSERT_TRUE(start.end.has_value());
  EXPECT_EQ(exit_status_of(*start.end), 0);
  EXPECT_EQ(t.dir.read(progress_name), progress_file(letters_line("A"), " 1 "));
  EXPECT_EQ(t.state().last_error, failure::file_not_found);
}

// --- Saving that fails ----------------------------------------------------------

// A disk with room for nothing new: every write fails with "Disk full".
class DiskFull : public FileSystem {
 public:
  explicit DiskFull(const std::string& directory) : real_(directory) {}
  std::unique_ptr<InputFile> open_input(std::string_view name) override {
    return real_.open_input(name);
  }
  std::unique_ptr<OutputFile> open_output(std::string_view name) override {
    return std::make_unique<FullOutput>(real_.open_output(name));
  }

 private:
  class FullOutput : public OutputFile {
   public:
    explicit FullOutput(std::unique_ptr<OutputFile> real) : real_(std::move(real)) {}
    void write(std::string_view) override { raise_failure(failure::disk_full); }
    CommitReport commit() override { return real_->commit(); }

   private:
    std::unique_ptr<OutputFile> real_;
  };
  NativeFileSystem real_;
};

struct DiskFullGame {
  testing::ScriptedHost host;
  testing::TempDir dir;
  DiskFull files{dir.path().string()};
  GameRunner runner{host, files};
  Game& game = runner.game();
  std::optional<ProgramEnd> play() {
    ProgramEnd end = runner.run();
    if (end.reason == EndReason::script_used_up) return std::nullopt;
    return end;
  }
};

TEST(SaveProgress, DiskFullKeepsTheOldFileAndSaysSo) {
  DiskFullGame t;
  t.dir.write(progress_name, old_file);
  const auto start = play_from(t, "c", {"N", "E", "W", esc, "y"});
  expect_failed_save(t.game, start.end, "Disk full");
  // The square line is still written, and fails alike.
  EXPECT_EQ(t.game.state.last_error, failure::disk_full);
  EXPECT_EQ(t.dir.read(progress_name), old_file);
  EXPECT_EQ(names_in(t.dir.path()), std::vector<std::string>{progress_name});
}

TEST(SaveProgress, DirectoryInPlaceOfTheFileIsReportedAndKept) {
  TestGame t;
  std::filesystem::create_directory(t.dir.path() / progress_name);
  const auto start = play_from(t, "c", {"A", esc, "y"});
  expect_failed_save(t.game, start.end, "Path/File access error");
  // The writes after the failed open still run, on a slot that is not open.
  EXPECT_EQ(t.state().last_error, failure::bad_file_name_or_number);
  EXPECT_TRUE(std::filesystem::is_directory(t.dir.path() / progress_name));
}

// A save the file system refuses (a read-only file, in a directory that
// takes no new file where that matters): the save fails, says so, and the
// old file stays.
TEST(SaveProgress, ARefusedSaveKeepsTheOldFileAndSaysSo) {
  TestGame t;
  t.dir.write(progress_name, old_file);
  testing::RefusedSave refused(t.dir.path(), t.dir.path() / progress_name);
  if (!refused.ok()) GTEST_SKIP() << "this file system cannot refuse writes here";
  const auto start = play_from(t, "c", {"B", esc, "y"});
  refused.undo();
  expect_failed_save(t.game, start.end, "Path/File access error");
  EXPECT_EQ(t.state().last_error, failure::bad_file_name_or_number);
  EXPECT_EQ(t.dir.read(progress_name), old_file);
}

// A file the game could not read when it started: play starts afresh with a
// warning, and the save keeps the old file beside the new one instead of
// writing over progress it never saw.
TEST(SaveProgress, AnUnreadableFileIsKeptAsideNotOverwritten) {
  TestGame t;
  t.dir.write(progress_name, old_file);
  testing::Unreadable unreadable(t.dir.path() / progress_name);
  if (!unreadable.ok()) GTEST_SKIP() << "no file can be made unreadable here";
  const auto start = play_from(t, "c", {"N", esc, "y"}, [&unreadable] { unreadable.tried(); });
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
  testing::Unreadable::let_read(t.dir.path() / "vizer5.sav.unreadable");
  EXPECT_EQ(t.dir.read("vizer5.sav.unreadable"), old_file);
}

}  // namespace
}  // namespace vizer
