/*
 * Checks what state play begins in for a given progress file: letters on the grid, cursor square,
 * resumed flag and warnings. Most tests are tables of LoadCase rows run through expect_start,
 * which writes the file, lets play_from press the title key and answer the prompt, and compares
 * what was recorded. Files that cannot be opened are tried with a file system that fails on
 * purpose and with a directory under the file's name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "progress/progress_file.h"
#include "progress_test_game.h"

namespace vizer {
namespace {

using testing::blank_line;
using testing::letters_line;
using testing::play_from;
using testing::progress_file;
using testing::progress_name;
using testing::TestGame;

// The entries 1..125 as one text, '.' for an empty one.
std::string grid_of(const std::array<std::string, square_count + 1>& entries) {
  std::string grid;
  // Squares count from 1, so entry 0 is passed over; the text has one character for each square as
  // long as no entry holds more than one.
  for (int i = 1; i <= square_count; ++i) grid += entries[i].empty() ? "." : entries[i];
  return grid;
}

// The expected grid: `letters` from square 1 on, empty squares after them.
std::string grid(const std::string& letters) {
  // Takes at most square_count letters: the subtraction is unsigned and would wrap round for more.
  // A full 125 letters get no dots.
  return letters + std::string(square_count - letters.size(), '.');
}

struct LoadCase {
  const char* name;
  std::optional<std::string> file;  // none: no progress file
  // Typed only if the prompt comes, so the "c" in rows without a prompt has no effect.
  std::string answer;               // keys typed at the resume prompt
  bool prompt_shown;
  std::string entries;  // as grid_of
  int square;
  // 1 after continuing, 0 after a fresh start or a renewal.
  int resumed;
};

void expect_start(const LoadCase& c) {
  SCOPED_TRACE(c.name);
  TestGame t;
  if (c.file) t.dir.write(progress_name, *c.file);
  const auto start = play_from(t, c.answer);
  EXPECT_FALSE(start.end.has_value());
  EXPECT_EQ(start.prompt_shown, c.prompt_shown);
  EXPECT_EQ(grid_of(start.entries), c.entries);
  EXPECT_EQ(start.square, c.square);
  EXPECT_EQ(start.resumed, c.resumed);
  EXPECT_TRUE(start.warnings.empty());
  // Loading never changes the file.
  if (c.file) {
    // Holds for renewing too: the grid in play is emptied, but the saved letters stay on disk.
    EXPECT_EQ(t.dir.read(progress_name), *c.file);
  }
}

// The outcomes of loading a file the game itself could have written.
TEST(LoadProgress, OutcomesForGoodFiles) {
  const std::string one_letter = progress_file(letters_line("A"), " 37 ");
  const std::string all_letters = std::string(125, 'Q');
  // A full line of 125 blanks is no progress, so its square 37 is dropped and no prompt comes. In
  // the row of ignored keys, seven keys (x, Esc, Enter, space, 1, y, N) leave the prompt waiting
  // until c answers it.
  const std::vector<LoadCase> cases = {
      {"no file", std::nullopt, "c", false, grid(""), 1, 0},
      {"empty grid: square line ignored", progress_file(blank_line(), " 37 "), "c", false, grid(""),
       1, 0},
      {"C continues on the saved square", one_letter, "C", true, grid("A"), 37, 1},
      {"c in lower case", one_letter, "c", true, grid("A"), 37, 1},
      {"R renews: cursor on square 1", one_letter, "R", true, grid(""), 1, 0},
      {"r in lower case", one_letter, "r", true, grid(""), 1, 0},
      {"other keys ignored, Esc included", one_letter, "x\x1b\r 1yNc", true, grid("A"), 37, 1},
      {"square 5", progress_file(letters_line("AB"), " 5 "), "c", true, grid("AB"), 5, 1},
      {"square 125", progress_file(all_letters, " 125 "), "c", true, all_letters, 125, 1},
  };
  for (const auto& c : cases) expect_start(c);
}

// What the format defines for lines of other lengths.
TEST(LoadProgress, LettersLineLength) {
  // Only a full line of blanks counts as an empty grid: 10 blanks, or a letters line of no length,
  // still bring the prompt and keep square 9 although no letter shows. The long line has 129
  // letters, of which the last four are lost.
  const std::vector<LoadCase> cases = {
      {"short line: the rest blank, and it counts as progress", progress_file("AB", " 9 "), "c",
       true, grid("AB"), 9, 1},
      {"short line of blanks still prompts", progress_file(std::string(10, '\xff'), " 9 "), "c",
       true, grid(""), 9, 1},
      {"empty letters line still prompts", progress_file("", " 9 "), "c", true, grid(""), 9, 1},
      {"long line: beyond 125 ignored", progress_file(std::string(125, 'B') + "CCCC", " 7 "), "c",
       true, std::string(125, 'B'), 7, 1},
  };
  for (const auto& c : cases) expect_start(c);
}

// Files the game never writes: whatever they hold, play starts with entries
// A..Z or empty and a cursor on a real square.
TEST(LoadProgress, DamagedOrForeignFiles) {
  // Ten characters that load as AB.Z...M.. one for one. The \x7f stands apart from the "1" because
  // a hex escape takes in all hex digits that follow it.
  const std::string mixed = std::string("ab?Z") + '\x80' + " ,m" + '\x7f' + "1";
  const std::string a_line = letters_line("A");
  // A file without any letters line starts afresh with no prompt, unlike an empty letters line
  // that has its line end. A missing or unusable square puts the cursor on square 1 but does not
  // cost the letters: resumed is still 1. The megabyte of small z has no second line, so it gives
  // 125 capitals and square 1.
  const std::vector<LoadCase> cases = {
      {"empty file: fresh start", std::string(), "c", false, grid(""), 1, 0},
      {"end-of-file mark only: fresh start", std::string("\x1a"), "c", false, grid(""), 1, 0},
      {"small letters as capitals, anything else blank", progress_file(mixed + blank_line(), " 3 "),
       "c", true, grid("AB.Z...M.."), 3, 1},
      {"square line missing", a_line + "\r\n", "c", true, grid("A"), 1, 1},
      {"no line end at all", a_line, "c", true, grid("A"), 1, 1},
      {"square line not a number", progress_file(a_line, " xyz "), "c", true, grid("A"), 1, 1},
      {"square 0", progress_file(a_line, " 0 "), "c", true, grid("A"), 1, 1},
      {"square 126", progress_file(a_line, " 126 "), "c", true, grid("A"), 1, 1},
      {"negative square", progress_file(a_line, "-4 "), "c", true, grid("A"), 1, 1},
      {"square beyond 16 bits", progress_file(a_line, " 99999 "), "c", true, grid("A"), 1, 1},
      {"renew with a bad square", progress_file(a_line, " 500 "), "r", true, grid(""), 1, 0},
      {"a line of a megabyte", std::string(1 << 20, 'z'), "c", true, std::string(125, 'Z'), 1, 1},
  };
  for (const auto& c : cases) expect_start(c);
}

// A file that cannot be opened for reading (the game cannot tell an absent
// file from one it may not read): play starts afresh, and standard error is
// told that saving is likely to fail as well.
class FailingInput : public FileSystem {
 public:
  explicit FailingInput(int failure) : failure_(failure) {}
  // No return is needed, as raise_failure does not come back; the game gets the failure in place
  // of a file.
  std::unique_ptr<InputFile> open_input(std::string_view) override { raise_failure(failure_); }
  std::unique_ptr<OutputFile> open_output(std::string_view) override {
    // Writing fails with the same code whatever failure is under test, which concerns reading
    // only.
    raise_failure(failure::path_file_access_error);
  }

 private:
  int failure_;
};

TEST(LoadProgress, UnreadableFileStartsAfreshWithAWarning) {
  // file_not_found is not in this list: a missing file is an ordinary first start and gives no
  // warning.
  for (const int failure : {failure::permission_denied, failure::path_file_access_error,
                            failure::path_not_found, failure::device_io_error}) {
    SCOPED_TRACE(failure);
    testing::ScriptedHost host;
    FailingInput files(failure);
    // The host and the files are declared before the runner, so they outlive it.
    GameRunner runner(host, files);
    Game& game = runner.game();
    host.type(" ");
    // Runs once the title key is used up. A wait of the poll kind shows that the key loop is
    // running; the resume prompt would wait with WaitFor::key.
    host.then_check([&] {
      EXPECT_EQ(host.waits.back(), WaitFor::poll);
      EXPECT_EQ(game.state.resumed, 0);
      EXPECT_EQ(game.state.current_square, 1);
      ASSERT_EQ(host.warnings.size(), 1u);
      EXPECT_NE(host.warnings[0].find(std::string(failure_message(failure))), std::string::npos);
      EXPECT_NE(host.warnings[0].find("vizer5.sav"), std::string::npos);
      EXPECT_NE(host.warnings[0].find("saving may fail"), std::string::npos);
      // The warning has to stay on one line.
      EXPECT_EQ(host.warnings[0].find('\n'), std::string::npos);
    });
    // The run stops because the script has no more keys, not because the failure ended the game.
    EXPECT_EQ(runner.run().reason, EndReason::script_used_up) << "the game should wait for keys";
  }
}

TEST(LoadProgress, DirectoryInPlaceOfTheFileStartsAfreshWithAWarning) {
  TestGame t;
  // The name exists but cannot be read as a file, so this goes through the real file system what
  // FailingInput only imitates.
  std::filesystem::create_directory(t.dir.path() / progress_name);
  const auto start = play_from(t);
  EXPECT_FALSE(start.prompt_shown);
  EXPECT_EQ(start.square, 1);
  ASSERT_EQ(start.warnings.size(), 1u);
  EXPECT_NE(start.warnings[0].find("saving may fail"), std::string::npos);
}

TEST(LoadProgress, MissingFileIsNoWarning) {
  TestGame t;
  // The directory of a new TestGame has no progress file until a test writes one.
  EXPECT_TRUE(play_from(t).warnings.empty());
}

}  // namespace
}  // namespace vizer
