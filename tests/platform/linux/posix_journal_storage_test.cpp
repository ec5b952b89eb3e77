#include "platform/linux/posix_journal_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/failure.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::TempDir;

const std::string journal(journal_file_name);

struct PosixJournal : ::testing::Test {
  TempDir dir;
  PosixJournalStorage storage{dir.path().string()};
};

TEST_F(PosixJournal, IsForThePlayerAlone) {
  ASSERT_EQ(storage.begin("head"), 0);
  struct stat status {};
  ASSERT_EQ(::stat((dir.path() / journal).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// Only a plain file is read: a FIFO neither blocks nor feeds the game
// without end, and a link leads nowhere else.
TEST_F(PosixJournal, OnlyAPlainFileIsRead) {
  ASSERT_EQ(::mkfifo((dir.path() / journal).c_str(), 0600), 0);
  auto contents = storage.read(100);
  EXPECT_TRUE(contents.found);
  EXPECT_EQ(contents.failure, failure::path_file_access_error);
  std::filesystem::remove(dir.path() / journal);

  dir.write("elsewhere", "bytes of another file");
  std::filesystem::create_symlink(dir.path() / "elsewhere", dir.path() / journal);
  contents = storage.read(100);
  EXPECT_TRUE(contents.found);
  EXPECT_NE(contents.failure, 0);
  EXPECT_TRUE(contents.bytes.empty());
  // Nor is one written through a link.
  EXPECT_NE(storage.append("more"), 0);
  EXPECT_EQ(dir.read("elsewhere"), "bytes of another file");
}

// A missing directory is no file found, as for the progress file.
TEST_F(PosixJournal, AMissingDirectoryIsFileNotFound) {
  PosixJournalStorage nowhere((dir.path() / "gone").string());
  EXPECT_EQ(nowhere.begin("x"), failure::file_not_found);
}

}  // namespace
}  // namespace vizer
