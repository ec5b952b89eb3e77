/*
 * Checks how a PosixFileSystem reads and replaces files in a real temporary directory, and which
 * failure number it throws when it refuses. Input is read byte by byte until -1; output takes
 * effect at commit and is dropped if the file object is destroyed before that. Failures are turned
 * into plain numbers for comparison, and a listing of the directory shows whether anything was
 * left behind.
 */
#include "display/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display/failure.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::TempDir;

// Turns a thrown Failure into its number; 0 means the operation returned normally. An exception of
// another type passes through and fails the test.
template <class Operation>
int failure_of(Operation&& operation) {
  try {
    operation();
  } catch (const Failure& f) {
    return f.number;
  }
  return 0;
}

std::string read_all(InputFile& file) {
  std::string bytes;
  // The byte stays an int until after the comparison, so byte 255 is not mistaken for the -1 that
  // ends the file.
  for (int b = file.read_byte(); b != -1; b = file.read_byte())
    bytes.push_back(static_cast<char>(b));
  return bytes;
}

class PosixFiles : public ::testing::Test {
 protected:
  // Directory order is unspecified, so comparing this list with a literal is reliable only for at
  // most one entry.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      found.push_back(e.path().filename().string());
    }
    return found;
  }
  int open_input_failure(std::string_view name) {
    return failure_of([&] { files.open_input(name); });
  }
  int open_output_failure(std::string_view name) {
    return failure_of([&] { files.open_output(name); });
  }

  TempDir dir;
  // Must stay declared after dir, whose path it needs: members are initialised in declaration
  // order.
  PosixFileSystem files{dir.path().string()};
};

TEST_F(PosixFiles, EveryByteRoundTrips) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  auto out = files.open_output("all");
  out->write(bytes);
  out->write(bytes);
  out->commit();
  auto in = files.open_input("all");
  EXPECT_EQ(read_all(*in), bytes + bytes);
  // read_all has already consumed one -1; reading past the end must keep giving it.
  EXPECT_EQ(in->read_byte(), -1);
}

TEST_F(PosixFiles, ReadsAcrossBufferBoundaries) {
  std::string bytes(200'000, 'a');
  // Marks 997 bytes apart with varying values, such as 244 at offset 997, make a lost or repeated
  // block show up.
  for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>(i % 251);
  dir.write("big", bytes);
  auto in = files.open_input("big");
  EXPECT_EQ(read_all(*in), bytes);
}

TEST_F(PosixFiles, BadNamesAreRefused) {
  const std::vector<std::string> bad = {"",
                                        ".",
                                        "..",
                                        "../x",
                                        "a/b",
                                        "/etc/passwd",
                                        "x/",
                                        std::string("a\0b", 3),
                                        std::string(300, 'n')};
  for (const auto& name : bad) {
    EXPECT_EQ(open_input_failure(name), failure::bad_file_name) << name;
    EXPECT_EQ(open_output_failure(name), failure::bad_file_name) << name;
  }
  // A refused open_output must not have created a file on its way to failing.
  EXPECT_EQ(names(), std::vector<std::string>{});
}

TEST_F(PosixFiles, MissingFileAndMissingDirectory) {
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::file_not_found);

  PosixFileSystem nowhere((dir.path() / "gone").string());
  EXPECT_EQ(failure_of([&] { nowhere.open_input("vizer5.sav"); }), failure::path_not_found);
  EXPECT_EQ(failure_of([&] { nowhere.open_output("vizer5.sav"); }), failure::path_not_found);

  dir.write("plain", "");
  PosixFileSystem in_a_file((dir.path() / "plain").string());
  EXPECT_EQ(failure_of([&] { in_a_file.open_input("vizer5.sav"); }), failure::path_not_found);
}

TEST_F(PosixFiles, ADirectoryOrFifoUnderTheNameIsRefused) {
  std::filesystem::create_directory(dir.path() / "vizer5.sav");
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::path_file_access_error);

  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  // Must not wait for a writer.
  EXPECT_EQ(open_input_failure("fifo"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("fifo"), failure::path_file_access_error);
}

TEST_F(PosixFiles, RefusedAccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  dir.write("locked", "x");
  std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::none);
  EXPECT_EQ(open_input_failure("locked"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("locked"), failure::path_file_access_error);

  // Without write permission the directory can still be searched, but no entry can be created in
  // it.
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(open_output_failure("new"), failure::path_file_access_error);
}

// The bytes being written have no name until they are complete, so a save
// killed before its commit leaves nothing behind.
TEST_F(PosixFiles, CommitReplacesTheOldFileAndLeavesNothingElse) {
  dir.write("vizer5.sav", "old");
  auto out = files.open_output("vizer5.sav");
  out->write("new");
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
  out->commit();
  // Destroying the file before the last checks shows that its destructor neither undoes the commit
  // nor leaves an extra entry.
  out.reset();
  EXPECT_EQ(dir.read("vizer5.sav"), "new");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

TEST_F(PosixFiles, AnUncommittedFileLeavesTheOldOneAndNoTrace) {
  dir.write("vizer5.sav", "old");
  // The returned file is a temporary, destroyed at the end of this statement without a commit.
  files.open_output("vizer5.sav")->write("new");
  files.open_output("other");
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

TEST_F(PosixFiles, TheLongestNameCanBeWritten) {
  // A name of 255 bytes leaves no room for a suffix, so a scheme that writes under a lengthened
  // name first would fail here.
  const std::string name(255, 'n');
  auto out = files.open_output(name);
  out->write("x");
  out->commit();
  EXPECT_EQ(dir.read(name), "x");
}

}  // namespace
}  // namespace vizer
