// What every file system of the game's keeps, whichever system it is on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/failure.h"
#include "support/native_files.h"

namespace vizer {
namespace {

using testing::failure_of;
using testing::NativeFiles;
using testing::read_all;

TEST_F(NativeFiles, BadNamesAreRefused) {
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
  EXPECT_EQ(names(), std::vector<std::string>{});
}

TEST_F(NativeFiles, EveryByteRoundTrips) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  auto out = files.open_output("all");
  out->write(bytes);
  out->write(bytes);
  out->commit();
  auto in = files.open_input("all");
  EXPECT_EQ(read_all(*in), bytes + bytes);
  EXPECT_EQ(in->read_byte(), -1);
}

TEST_F(NativeFiles, ReadsAcrossBufferBoundaries) {
  std::string bytes(200'000, 'a');
  for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>(i % 251);
  dir.write("big", bytes);
  auto in = files.open_input("big");
  EXPECT_EQ(read_all(*in), bytes);
}

TEST_F(NativeFiles, MissingFileAndMissingDirectory) {
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::file_not_found);

  NativeFileSystem nowhere((dir.path() / "gone").string());
  EXPECT_EQ(failure_of([&] { nowhere.open_input("vizer5.sav"); }), failure::path_not_found);
  EXPECT_EQ(failure_of([&] { nowhere.open_output("vizer5.sav"); }), failure::path_not_found);

  dir.write("plain", "");
  NativeFileSystem in_a_file((dir.path() / "plain").string());
  EXPECT_EQ(failure_of([&] { in_a_file.open_input("vizer5.sav"); }), failure::path_not_found);
}

TEST_F(NativeFiles, AnUncommittedFileLeavesTheOldOneAndNoTrace) {
  dir.write("vizer5.sav", "old");
  files.open_output("vizer5.sav")->write("new");
  files.open_output("other");
  EXPECT_EQ(dir.read("vizer5.sav"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

TEST_F(NativeFiles, TheLongestNameCanBeWritten) {
  const std::string name(255, 'n');
  auto out = files.open_output(name);
  out->write("x");
  out->commit();
  EXPECT_EQ(dir.read(name), "x");
}

// A missing file, and a file that was read whatever it held, are replaced as
// usual: only a failed read keeps a file aside.
TEST_F(NativeFiles, OnlyAFailedReadKeepsAFileAside) {
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::file_not_found);
  EXPECT_EQ(save("first").kept_unreadable_as, "");

  dir.write("vizer5.sav", "\x1a damaged \xff\r\n");
  read_all(*files.open_input("vizer5.sav"));
  EXPECT_EQ(save("second").kept_unreadable_as, "");
  EXPECT_EQ(dir.read("vizer5.sav"), "second");
  EXPECT_EQ(names(), std::vector<std::string>{"vizer5.sav"});
}

}  // namespace
}  // namespace vizer
