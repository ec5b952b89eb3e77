// What a save keeps on Linux besides what every system keeps
// (tests/platform/file_system_test.cpp): FIFOs, permission bits, link
// chains and loops, directories that take no new file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/failure.h"
#include "support/native_files.h"
#include "support/refusing_files.h"

namespace vizer {
namespace {

class LinuxSaves : public testing::NativeFiles {
 protected:
  struct stat status_of(const std::string& name) const {
    struct stat status {};
    EXPECT_EQ(::stat((dir.path() / name).c_str(), &status), 0) << name;
    return status;
  }
};

TEST_F(LinuxSaves, ADirectoryOrFifoUnderTheNameIsRefused) {
  std::filesystem::create_directory(dir.path() / "vizer5.sav");
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::path_file_access_error);

  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  // Must not wait for a writer.
  EXPECT_EQ(open_input_failure("fifo"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("fifo"), failure::path_file_access_error);
}

TEST_F(LinuxSaves, RefusedAccess) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  dir.write("locked", "x");
  std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::none);
  EXPECT_EQ(open_input_failure("locked"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("locked"), failure::path_file_access_error);

  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(open_output_failure("new"), failure::path_file_access_error);
}

TEST_F(LinuxSaves, LinkLoopsEndlessChainsAndLinksToDirectoriesAreRefused) {
  std::filesystem::create_symlink("vizer5.sav", dir.path() / "vizer5.sav");
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::bad_file_name);
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::bad_file_name);

  std::filesystem::create_symlink("link1", dir.path() / "chain");
  for (int i = 1; i < 60; ++i) {
    std::filesystem::create_symlink("link" + std::to_string(i + 1),
                                    dir.path() / ("link" + std::to_string(i)));
  }
  dir.write("link60", "old");
  EXPECT_EQ(open_output_failure("chain"), failure::bad_file_name);
  EXPECT_EQ(dir.read("link60"), "old");

  std::filesystem::create_directory(dir.path() / "sub");
  for (const char* to : {"sub", "sub/", "..", "sub/."}) {
    std::filesystem::remove(dir.path() / "to_dir");
    std::filesystem::create_symlink(to, dir.path() / "to_dir");
    EXPECT_EQ(open_output_failure("to_dir"), failure::path_file_access_error) << to;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "sub"));
}

// A link to a file with a slash after it names no file: a bad name, for
// reading as for saving, and the file stays as it was.
TEST_F(LinuxSaves, ALinkToAFileWithASlashAfterItIsABadName) {
  dir.write("real.sav", "old");
  std::filesystem::create_symlink("real.sav/", dir.path() / "vizer5.sav");
  EXPECT_EQ(open_input_failure("vizer5.sav"), failure::bad_file_name);
  EXPECT_EQ(open_output_failure("vizer5.sav"), failure::bad_file_name);
  std::filesystem::create_symlink("missing.sav/", dir.path() / "nowhere");
  EXPECT_EQ(open_output_failure("nowhere"), failure::bad_file_name);
  EXPECT_EQ(dir.read("real.sav"), "old");
}

// A directory that takes no new file, around a file the player may write:
// the save goes into the file itself, as for a file of several links, and
// tells nothing more. A file that may not be written is still refused.
TEST_F(LinuxSaves, ADirectoryThatRefusesNewFilesSavesInPlaceWhereTheFileIsWritable) {
  dir.write("vizer5.sav", "the old bytes, longer");
  dir.write("locked", "kept");
  const auto inode = status_of("vizer5.sav").st_ino;
  testing::RefusingNewFiles refusing(dir.path());
  if (!refusing.ok()) GTEST_SKIP() << "this file system cannot refuse new files here";
  testing::RefusingWrites locked(dir.path() / "locked");
  if (!locked.ok()) GTEST_SKIP() << "this file system cannot refuse writes here";

  const CommitReport report = save("new bytes");
  EXPECT_EQ(report.durability_failure, 0);
  EXPECT_TRUE(report.kept_unreadable_as.empty());
  EXPECT_EQ(open_output_failure("locked"), failure::path_file_access_error);
  EXPECT_EQ(open_output_failure("other"), failure::path_file_access_error);
  refusing.undo();
  EXPECT_EQ(dir.read("vizer5.sav"), "new bytes");
  EXPECT_EQ(status_of("vizer5.sav").st_ino, inode);
  EXPECT_EQ(dir.read("locked"), "kept");
  EXPECT_EQ(names(), (std::vector<std::string>{"locked", "vizer5.sav"}));
}

// The save keeps the old file's permission bits, and its group where the
// player may set it; root, whom a read-only file does not stop, keeps it
// read-only. A file its owner could not read becomes readable, since the
// new one holds the game's own progress.
TEST_F(LinuxSaves, KeepsTheModeAndGroupOfTheOldFile) {
  const gid_t group = ::geteuid() == 0 ? 4242 : ::getegid();
  std::vector<std::pair<mode_t, mode_t>> modes = {{0600, 0600}, {0640, 0640}, {0660, 0660},
                                                  {0604, 0604}, {0644, 0644}, {0200, 0600}};
  if (::geteuid() == 0) modes.insert(modes.end(), {{0444, 0444}, {0400, 0400}});
  for (const auto& [mode, kept] : modes) {
    SCOPED_TRACE(mode);
    dir.write("vizer5.sav", "old");
    ASSERT_EQ(::chmod((dir.path() / "vizer5.sav").c_str(), mode), 0);
    ASSERT_EQ(::chown((dir.path() / "vizer5.sav").c_str(), static_cast<uid_t>(-1), group), 0);
    save("new");
    EXPECT_EQ(status_of("vizer5.sav").st_mode & 07777, kept);
    EXPECT_EQ(status_of("vizer5.sav").st_gid, group);
    ASSERT_EQ(::chmod((dir.path() / "vizer5.sav").c_str(), 0600), 0);
    EXPECT_EQ(dir.read("vizer5.sav"), "new");
  }
}

}  // namespace
}  // namespace vizer
