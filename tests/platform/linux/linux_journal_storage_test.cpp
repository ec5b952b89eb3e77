// What the journal keeps on Linux besides what every system keeps
// (tests/platform/journal_storage_test.cpp).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/failure.h"
#include "support/native_file_system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::TempDir;

const std::string journal(journal_file_name);

struct LinuxJournal : ::testing::Test {
  TempDir dir;
  NativeJournalStorage storage{dir.path().string()};
};

TEST_F(LinuxJournal, IsForThePlayerAlone) {
  ASSERT_EQ(storage.begin("head"), 0);
  struct stat status {};
  ASSERT_EQ(::stat((dir.path() / journal).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// Only a plain file is read: a FIFO neither blocks nor feeds the game
// without end, and a link leads nowhere else.
TEST_F(LinuxJournal, OnlyAPlainFileIsRead) {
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

}  // namespace
}  // namespace vizer
