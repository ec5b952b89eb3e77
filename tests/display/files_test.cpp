/*
 * Runs Screen's numbered file slots against real files in a temporary folder and compares the
 * bytes on disk, the values read and the failure numbers. The fixture puts FlakyFileSystem between
 * the screen and the real file system, so a test can switch on a full disk halfway through a file.
 * A trap set in the fixture's constructor collects failures in a list, which lets an operation
 * return and the test go on. Written bytes reach the file's name when the slot is closed, so tests
 * close before they look.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "display/screen.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::ScriptedHost;
using testing::TempDir;

// A file system that passes everything to the real one, except that writes
// or commits can be made to fail as on a full disk.
class FlakyFileSystem : public FileSystem {
 public:
  explicit FlakyFileSystem(FileSystem& real) : real_(real) {}
  // Looked up at each write or commit, not at the opening, so a change takes effect on files
  // already open.
  bool fail_writes = false;
  bool fail_commits = false;

  std::unique_ptr<InputFile> open_input(std::string_view name) override {
    return real_.open_input(name);
  }
  std::unique_ptr<OutputFile> open_output(std::string_view name) override {
    return std::make_unique<Output>(*this, real_.open_output(name));
  }

 private:
  struct Output : OutputFile {
    Output(FlakyFileSystem& owner, std::unique_ptr<OutputFile> real)
        : owner_(owner), real_(std::move(real)) {}
    void write(std::string_view bytes) override {
      if (owner_.fail_writes) raise_failure(failure::disk_full);
      real_->write(bytes);
    }
    CommitReport commit() override {
      // Raised instead of the real commit, so the new contents do not take the old file's place.
      // Dropping real_ uncommitted must then leave nothing behind in the folder.
      if (owner_.fail_commits) raise_failure(failure::disk_full);
      return real_->commit();
    }
    FlakyFileSystem& owner_;
    std::unique_ptr<OutputFile> real_;
  };
  FileSystem& real_;
};

class Files : public ::testing::Test {
 protected:
  Files() {
    screen.set_failure_trap([this](int number) { failures.push_back(number); });
  }

  // The directory gives its entries in no fixed order, so the tests compare the list with a single
  // name. A leftover temporary file would show up as a second one.
  std::vector<std::string> names_in_directory() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  ScriptedHost host;
  TempDir dir;
  NativeFileSystem real_files{dir.path().string()};
  FlakyFileSystem files{real_files};
  Screen screen{host, files};
  std::vector<int> failures;
};

using Failures = std::vector<int>;

TEST_F(Files, WriteIntegerWritesABlankOrMinusTheDigitsABlankAndALineEnd) {
  // The blank in front stands where a minus would be. The lowest int is spelt as a difference
  // because 2147483648 does not fit an int, so the minus would be applied to a wider type.
  const std::vector<std::pair<int, std::string>> cases = {
      {37, " 37 \r\n"},
      {125, " 125 \r\n"},
      {0, " 0 \r\n"},
      {-5, "-5 \r\n"},
      {32767, " 32767 \r\n"},
      {-32768, "-32768 \r\n"},
      {-2147483647 - 1, "-2147483648 \r\n"},
  };
  for (const auto& [value, bytes] : cases) {
    screen.open_file(1, "n.txt", FileMode::writing);
    screen.write_integer(1, value);
    screen.close_file(1);
    EXPECT_EQ(dir.read("n.txt"), bytes) << value;
  }
  EXPECT_EQ(failures, Failures{});
}

TEST_F(Files, ProgressShapedFileRoundTripsByteForByte) {
  // The comma and the quote would split or change the text in a reader of fields; here the line
  // must come back with all 125 bytes, the 0xff ones included.
  std::string letters(125, '\xff');
  letters[0] = 'A';
  letters[60] = ',';
  letters[61] = '"';
  screen.open_file(1, "vizer5.sav", FileMode::writing);
  screen.write_line(1, letters);
  screen.write_integer(1, 125);
  screen.close_file(1);
  EXPECT_EQ(dir.read("vizer5.sav"), letters + "\r\n" + " 125 \r\n");

  std::string line;
  std::int16_t square = 0;
  screen.open_file(1, "vizer5.sav", FileMode::reading);
  screen.read_line(1, line);
  screen.read_integer(1, square);
  EXPECT_EQ(line, letters);
  EXPECT_EQ(square, 125);
  // The number field took its line end with it: nothing is left.
  screen.read_line(1, line);
  EXPECT_EQ(failures, Failures{failure::input_past_end});
  screen.close_file(1);
}

struct LineCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // then the next read fails with 62
};

class ReadLine : public Files, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReadLine, ReturnsEachLineThenFailsAtTheEndLeavingTheTextAlone) {
  dir.write("f", GetParam().bytes);
  screen.open_file(1, "f", FileMode::reading);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < GetParam().lines.size(); ++i) {
    // Filled beforehand so that an empty line has to clear the text and a longer one has to
    // replace it, not add to it.
    std::string line = "earlier";
    screen.read_line(1, line);
    lines.push_back(line);
  }
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(failures, Failures{});
  std::string line = "earlier";
  screen.read_line(1, line);
  EXPECT_EQ(failures, Failures{failure::input_past_end});
  EXPECT_EQ(line, "earlier");
}

// A carriage return ends a line, with or without a line feed, while a line feed alone is kept as
// text. Byte 26 ends the file even inside a line. The NUL case passes its length, 6, because a
// plain literal would stop at the first NUL, and 63 and 64 are escapes because the letters c and d
// would be taken into the hex number before them.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ReadLine,
    ::testing::Values(
        LineCase{"CommaQuotesBlanks", "  a, \"b\" c  \r\nnext\r\n", {"  a, \"b\" c  ", "next"}},
        LineCase{"Empty", "", {}},
        LineCase{"LastLineWithoutLineEnd", "one\r\nlast", {"one", "last"}},
        LineCase{"CarriageReturnAlone", "a\rb\r\n", {"a", "b"}},
        LineCase{"EmptyLines", "\r\n\r\nx\r\n", {"", "", "x"}},
        LineCase{"LineFeedAloneStaysInTheLine", "a\nb\r\n", {"a\nb"}},
        LineCase{"NulDropped", std::string("x\0y\0\r\n", 6), {"xy"}},
        LineCase{"Byte26EndsTheFile", "one\r\n\x1atwo\r\n", {"one"}},
        LineCase{"Byte26InsideALine", "ab\x1a\x63\x64\r\n", {"ab"}},
        LineCase{"AllOtherBytesKept", "\x01\x7f\x80\xff\t\r\n", {"\x01\x7f\x80\xff\t"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct IntegerCase {
  const char* name;
  std::string bytes;
  std::vector<std::int16_t> values;
  int then_failure;  // the failure of the next read
};

class ReadInteger : public Files, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(ReadInteger, ReadsFieldsThenFailsLeavingTheValueAlone) {
  dir.write("f", GetParam().bytes);
  screen.open_file(1, "f", FileMode::reading);
  std::vector<std::int16_t> values;
  for (std::size_t i = 0; i < GetParam().values.size(); ++i) {
    std::int16_t value = -99;
    screen.read_integer(1, value);
    values.push_back(value);
  }
  EXPECT_EQ(values, GetParam().values);
  EXPECT_EQ(failures, Failures{});
  std::int16_t value = -99;
  screen.read_integer(1, value);
  EXPECT_EQ(failures, Failures{GetParam().then_failure});
  EXPECT_EQ(value, -99);
}

constexpr int past_end = failure::input_past_end;
constexpr int overflow = failure::overflow;

// Blanks around a comma belong to one separator, but a bare line end or comma closes an empty
// field: "\r\n,5" gives 0, 0, 5. The number at the start of a field counts, so 12abc is 12 and abc
// is 0. Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14, and the range is checked after
// rounding: 32767.4 fits, 32767.5 becomes 32768 and overflows.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReadInteger,
    ::testing::Values(
        IntegerCase{"SquareLine", " 125 \r\n", {125}, past_end},
        IntegerCase{"Empty", "", {}, past_end}, IntegerCase{"OnlyBlanks", "   ", {}, past_end},
        IntegerCase{"Commas", "12,34\r\n", {12, 34}, past_end},
        IntegerCase{"BlanksThenComma", "  7  ,  8", {7, 8}, past_end},
        IntegerCase{"BlankSeparated", "1 2\r\n3", {1, 2, 3}, past_end},
        IntegerCase{"Signs", "-5 +4 -0", {-5, 4, 0}, past_end},
        IntegerCase{"EmptyFieldIsZero", "\r\n,5", {0, 0, 5}, past_end},
        IntegerCase{"LeadingDecimalPart", "12abc 3 abc x-1", {12, 3, 0, 0}, past_end},
        IntegerCase{"LeadingZeros", "000000000000000000042", {42}, past_end},
        IntegerCase{
            "HalfToEven", "12.5 13.5 12.51 -2.5 0.4 9.99", {12, 14, 13, -2, 0, 10}, past_end},
        IntegerCase{"Limits", "32767 -32768 32767.4", {32767, -32768, 32767}, past_end},
        IntegerCase{"TooLarge", "1 32768", {1}, overflow},
        IntegerCase{"TooSmall", "-32769", {}, overflow},
        IntegerCase{"RoundsOutOfRange", "32767.5", {}, overflow},
        IntegerCase{"Huge", "99999999999999999999999", {}, overflow}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Files, AnOverflowingFieldIsConsumed) {
  dir.write("f", "40000 7\r\n");
  screen.open_file(1, "f", FileMode::reading);
  std::int16_t value = 1;
  // This read fails on 40000 yet moves past it; if it stayed, the second would fail on the same
  // field again and 7 would be out of reach.
  screen.read_integer(1, value);
  screen.read_integer(1, value);
  EXPECT_EQ(failures, Failures{overflow});
  EXPECT_EQ(value, 7);
}

TEST_F(Files, ReadIntegerLeavesTheRestOfTheLineForReadLine) {
  dir.write("f", " 125 \r\nnext\r\n7\r\nrest");
  screen.open_file(1, "f", FileMode::reading);
  std::int16_t value = 0;
  std::string line;
  // Takes the blank and the line end after 125 as well; left behind, they would make the next
  // read_line return what remains of this line instead of "next".
  screen.read_integer(1, value);
  EXPECT_EQ(value, 125);
  screen.read_line(1, line);
  EXPECT_EQ(line, "next");
  screen.read_integer(1, value);
  screen.read_line(1, line);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(line, "rest");
}

TEST_F(Files, KeepAtMostKeepsTheStartOfALongLineAndSkipsTheRest) {
  dir.write("f", std::string(1 << 20, 'x') + "\r\nnext\r\n");
  screen.open_file(1, "f", FileMode::reading);
  std::string line;
  screen.read_line(1, line, 125);
  EXPECT_EQ(line, std::string(125, 'x'));
  screen.read_line(1, line, 125);
  EXPECT_EQ(line, "next");
  EXPECT_EQ(failures, Failures{});
}

TEST_F(Files, MissingFileThenReadGivesFiftyThreeThenFiftyTwoAndKeepsTheText) {
  std::string line = "earlier";
  // The failed open leaves slot 1 closed, so the read reports a bad number. Closing it afterwards
  // adds nothing, as closing a valid slot with no open file is not a failure.
  screen.open_file(1, "vizer5.sav", FileMode::reading);
  screen.read_line(1, line);
  EXPECT_EQ(failures, (Failures{failure::file_not_found, failure::bad_file_name_or_number}));
  EXPECT_EQ(line, "earlier");
  screen.close_file(1);
  EXPECT_EQ(failures.size(), 2u);
}

TEST_F(Files, SlotsOutsideOneTo255AreBad) {
  dir.write("f", "1\r\n");
  for (int slot : {0, 256, -1}) {
    failures.clear();
    std::string line = "earlier";
    std::int16_t value = 5;
    screen.open_file(slot, "f", FileMode::reading);
    screen.read_line(slot, line);
    screen.read_integer(slot, value);
    screen.write_line(slot, "x");
    screen.write_integer(slot, 1);
    screen.close_file(slot);
    // Six copies, one for each call above: with a slot out of range even close_file fails, unlike
    // a close of an unused slot in range.
    EXPECT_EQ(failures, Failures(6, failure::bad_file_name_or_number)) << slot;
    EXPECT_EQ(line, "earlier");
    EXPECT_EQ(value, 5);
  }
  screen.open_file(255, "f", FileMode::reading);
  std::int16_t value = 0;
  screen.read_integer(255, value);
  EXPECT_EQ(value, 1);
}

TEST_F(Files, WrongDirectionAndClosedSlots) {
  dir.write("r", "1\r\n");
  screen.open_file(1, "r", FileMode::reading);
  screen.open_file(2, "w", FileMode::writing);
  std::string line = "earlier";
  std::int16_t value = 5;

  // The wrong direction has two answers: writing to a slot opened for reading is a bad mode, but
  // reading from one opened for writing looks like the end of the input.
  screen.write_line(1, "x");
  screen.write_integer(1, 1);
  EXPECT_EQ(failures, Failures(2, failure::bad_file_mode));
  failures.clear();
  screen.read_line(2, line);
  screen.read_integer(2, value);
  EXPECT_EQ(failures, Failures(2, failure::input_past_end));
  failures.clear();
  screen.read_line(3, line);
  screen.read_integer(3, value);
  screen.write_line(3, "x");
  screen.write_integer(3, 1);
  EXPECT_EQ(failures, Failures(4, failure::bad_file_name_or_number));
  EXPECT_EQ(line, "earlier");
  EXPECT_EQ(value, 5);
  failures.clear();
  screen.close_file(3);
  EXPECT_EQ(failures, Failures{});
}

TEST_F(Files, WritingEmptiesAnExistingFileAndCreatesAMissingOne) {
  dir.write("old", "old contents\r\n");
  screen.open_file(1, "old", FileMode::writing);
  screen.close_file(1);
  screen.open_file(1, "new", FileMode::writing);
  screen.close_file(1);
  EXPECT_EQ(dir.read("old"), "");
  EXPECT_TRUE(dir.exists("new"));
  EXPECT_EQ(failures, Failures{});
}

TEST_F(Files, OpeningAnOpenSlotClosesItFirst) {
  screen.open_file(1, "f", FileMode::writing);
  screen.write_line(1, "written");
  screen.open_file(1, "f", FileMode::reading);
  std::string line;
  screen.read_line(1, line);
  EXPECT_EQ(line, "written");
  EXPECT_EQ(failures, Failures{});
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
  dir.write("vizer5.sav", "old\r\n 1 \r\n");
  screen.open_file(1, "vizer5.sav", FileMode::writing);
  screen.write_line(1, "new letters");
  files.fail_writes = true;
  screen.write_integer(1, 5);
  // With the flag off again, the second disk_full in the list cannot come from the disk; it is the
  // earlier failure, reported once more by the later write or the close.
  files.fail_writes = false;
  // Once a write has failed the file stays spoilt, so that no half-written
  // file replaces the old one.
  screen.write_integer(1, 5);
  screen.close_file(1);
  EXPECT_EQ(failures, (Failures{failure::disk_full, failure::disk_full}));
  EXPECT_EQ(dir.read("vizer5.sav"), "old\r\n 1 \r\n");
  EXPECT_EQ(names_in_directory(), std::vector<std::string>{"vizer5.sav"});
}

TEST_F(Files, AFailedCommitIsReportedAndLeavesTheOldFileWhole) {
  dir.write("vizer5.sav", "old\r\n");
  screen.open_file(1, "vizer5.sav", FileMode::writing);
  screen.write_line(1, "new");
  files.fail_commits = true;
  screen.close_file(1);
  EXPECT_EQ(failures, Failures{failure::disk_full});
  EXPECT_EQ(dir.read("vizer5.sav"), "old\r\n");
  EXPECT_EQ(names_in_directory(), std::vector<std::string>{"vizer5.sav"});
  // The slot is closed all the same.
  failures.clear();
  screen.write_line(1, "x");
  EXPECT_EQ(failures, Failures{failure::bad_file_name_or_number});
}

TEST_F(Files, AFileNeverClosedLeavesTheOldFileWhole) {
  dir.write("vizer5.sav", "old\r\n");
  {
    // A second screen, so that its scope can end with the file still open. Its destruction must
    // drop the unfinished text, not commit it.
    Screen other(host, files);
    other.open_file(1, "vizer5.sav", FileMode::writing);
    other.write_line(1, "new");
  }
  EXPECT_EQ(dir.read("vizer5.sav"), "old\r\n");
  EXPECT_EQ(names_in_directory(), std::vector<std::string>{"vizer5.sav"});
}

TEST_F(Files, EndProgramClosesOpenFiles) {
  screen.open_file(7, "vizer5.sav", FileMode::writing);
  screen.write_line(7, "kept");
  // The commit has to come before the throw, since no close_file follows. Slot 7 shows that it is
  // not tied to the first slot.
  EXPECT_THROW(screen.end_program(), ProgramEnd);
  EXPECT_EQ(dir.read("vizer5.sav"), "kept\r\n");
}

}  // namespace
}  // namespace vizer
