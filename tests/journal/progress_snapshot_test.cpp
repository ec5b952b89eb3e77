/*
 * Checks that a ProgressSnapshot holds on to what it found in the progress file and plays it back
 * once. Each test sets up a fake file system, builds a snapshot over it and asks for the binding,
 * then usually alters the fake and reads through the snapshot. Whatever comes out shows whether
 * the snapshot or the file underneath answered. The snapshot still goes to the fake for later
 * reads, so the fake has to outlive it.
 */
#include "journal/progress_snapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/failure.h"
#include "progress/progress_file.h"

namespace vizer {
namespace {

// One progress file whose opening or reading fails where the test says.
class OneFile : public FileSystem {
 public:
  std::unique_ptr<InputFile> open_input(std::string_view name) override {
    // Counted before the refusal, so a failed open counts too.
    ++opens;
    if (name != progress_file_name || open_failure != 0) {
      raise_failure(open_failure != 0 ? open_failure : failure::file_not_found);
    }
    return std::make_unique<Reader>(*this);
  }
  std::unique_ptr<OutputFile> open_output(std::string_view) override {
    raise_failure(failure::path_not_found);
  }

  std::string bytes;
  int open_failure = 0;
  std::size_t fail_reading_at = std::string::npos;
  int opens = 0;

 private:
  struct Reader : InputFile {
    explicit Reader(const OneFile& of) : file(of) {}
    int read_byte() override {
      // Tested before the end of the file. With "HELLO" and 3, the reads give H, E and L, and the
      // fourth raises. npos is never reached.
      if (next == file.fail_reading_at) raise_failure(failure::device_io_error);
      if (next == file.bytes.size()) return -1;
      // Without the cast, a byte 0xFF in a signed char would come out as -1 and look like the end.
      return static_cast<unsigned char>(file.bytes[next++]);
    }
    const OneFile& file;
    std::size_t next = 0;
  };
};

// What reading the file through `files` gives: its bytes, then "!N" for a
// failure N, or "open !N" when the open failed.
std::string read_through(FileSystem& files) {
  // Declared outside the try, so the bytes read before a failure stay in the result.
  std::string seen;
  try {
    const auto file = files.open_input(progress_file_name);
    for (int byte = file->read_byte(); byte != -1; byte = file->read_byte()) {
      seen.push_back(static_cast<char>(byte));
    }
  } catch (const Failure& f) {
    seen += "!" + std::to_string(f.number);
  }
  return seen;
}

TEST(ProgressSnapshot, TheGameReadsWhatWasBoundEvenWhenTheFileChangesMeanwhile) {
  OneFile files;
  files.bytes = "HELLO\r\n 1 \r\n";
  ProgressSnapshot snapshot(files);
  const ProgressBinding bound = snapshot.binding();
  EXPECT_TRUE(bound.opened);
  EXPECT_EQ(bound.failure, 0);
  EXPECT_EQ(bound.size, files.bytes.size());

  files.bytes = "CHANGED\r\n 2 \r\n";
  EXPECT_EQ(read_through(snapshot), "HELLO\r\n 1 \r\n");
  // The one open was the snapshot's own; the read above was served without touching the file.
  EXPECT_EQ(files.opens, 1);
  // Only the game's load at start-up reads the snapshot.
  EXPECT_EQ(read_through(snapshot), "CHANGED\r\n 2 \r\n");

  // Any other bytes give another binding.
  OneFile other;
  other.bytes = "HELLO\r\n 2 \r\n";
  EXPECT_NE(ProgressSnapshot(other).binding(), bound);
}

TEST(ProgressSnapshot, AFailureComesAgainWhereItCame) {
  OneFile missing;
  missing.open_failure = failure::file_not_found;
  ProgressSnapshot no_file(missing);
  EXPECT_FALSE(no_file.binding().opened);
  EXPECT_EQ(no_file.binding().failure, failure::file_not_found);
  EXPECT_EQ(read_through(no_file), "!53");

  OneFile breaking;
  breaking.bytes = "HELLO";
  breaking.fail_reading_at = 3;
  ProgressSnapshot broken(breaking);
  EXPECT_TRUE(broken.binding().opened);
  EXPECT_EQ(broken.binding().failure, failure::device_io_error);
  // The size counts the bytes that arrived before the failure.
  EXPECT_EQ(broken.binding().size, 3u);
  // The fake now reads without failing, so the 57 below can only come from the snapshot.
  breaking.fail_reading_at = std::string::npos;
  EXPECT_EQ(read_through(broken), "HEL!57");

  // A failure on the first byte is not a failed open.
  breaking.fail_reading_at = 0;
  ProgressSnapshot at_once(breaking);
  EXPECT_TRUE(at_once.binding().opened);
  EXPECT_NE(at_once.binding(), no_file.binding());
}

TEST(ProgressSnapshot, AFileTooLongToKeepIsDigestedAndReadAnew) {
  OneFile files;
  files.bytes = std::string(ProgressSnapshot::longest_kept + 1, 'A');
  ProgressSnapshot snapshot(files);
  EXPECT_EQ(snapshot.binding().size, files.bytes.size());
  files.bytes = "SHORT";
  EXPECT_EQ(read_through(snapshot), "SHORT");
}

}  // namespace
}  // namespace vizer
