/*
 * Exercises PosixJournalStorage on real files in a temporary directory, so the operating system's
 * own rules for modes, links and FIFOs take part. The fixture gives each test an empty directory
 * and a storage on it, and the results are checked both through the storage and by looking at the
 * directory itself.
 */
#include "posix/posix_journal_storage.h"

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
  // Must stay below dir: members are initialised in order of declaration, and this one needs the
  // directory's path.
  PosixJournalStorage storage{dir.path().string()};
};

TEST_F(PosixJournal, BegunAppendedReadRemoved) {
  EXPECT_FALSE(storage.read(100).found);
  ASSERT_EQ(storage.begin("head"), 0);
  ASSERT_EQ(storage.append("+one"), 0);
  EXPECT_EQ(dir.read(journal), "head+one");
  struct stat status {};
  ASSERT_EQ(::stat((dir.path() / journal).c_str(), &status), 0);
  // The mask drops the file type bits of st_mode and leaves the permissions: the owner may read
  // and write, nobody else.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  // Another game's storage, as after a restart: it reads, then goes on.
  PosixJournalStorage again(dir.path().string());
  const auto contents = again.read(100);
  EXPECT_TRUE(contents.found);
  EXPECT_EQ(contents.bytes, "head+one");
  EXPECT_EQ(contents.failure, 0);
  ASSERT_EQ(again.append("+two"), 0);
  EXPECT_EQ(dir.read(journal), "head+one+two");
  // A limit of 5 gives 6 bytes: the one byte beyond it lets a caller tell a longer journal from
  // one that just fits.
  EXPECT_EQ(again.read(5).bytes, "head+o");

  again.remove();
  EXPECT_FALSE(dir.exists(journal));
  EXPECT_FALSE(again.read(100).found);
}

TEST_F(PosixJournal, KeptAsideUnderTheNextFreeName) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Written anew in each round, since keeping aside moves the journal away; the names kept
    // earlier stay taken.
    dir.write(journal, "journal " + std::to_string(attempt));
    int failure = 0;
    const auto kept = storage.keep_aside(failure);
    ASSERT_TRUE(kept) << failure;
    EXPECT_EQ(*kept, (dir.path() / kept_journal_name(attempt)).string());
    EXPECT_EQ(dir.read(kept_journal_name(attempt)), "journal " + std::to_string(attempt));
  }
  EXPECT_FALSE(dir.exists(journal));
  // Spelled out because the loop takes its expected names from the same function.
  EXPECT_EQ(kept_journal_name(2), ".vizer5.sav.journal.kept.2");
}

// Only a plain file is read: a FIFO neither blocks nor feeds the game
// without end, and a link leads nowhere else.
TEST_F(PosixJournal, OnlyAPlainFileIsRead) {
  ASSERT_EQ(::mkfifo((dir.path() / journal).c_str(), 0600), 0);
  auto contents = storage.read(100);
  // The name exists, so found is true; that it cannot be used shows in failure alone.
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

TEST_F(PosixJournal, AMissingDirectoryFailsWithoutThrowing) {
  PosixJournalStorage nowhere((dir.path() / "gone").string());
  EXPECT_FALSE(nowhere.read(10).found);
  EXPECT_EQ(nowhere.begin("x"), failure::file_not_found);
  int failure = 0;
  EXPECT_FALSE(nowhere.keep_aside(failure));
  EXPECT_NE(failure, 0);
  // Gives no result to check: it is enough that it returns without throwing.
  nowhere.remove();
}

}  // namespace
}  // namespace vizer
