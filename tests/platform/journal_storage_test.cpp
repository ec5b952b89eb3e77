// What every journal storage of the game's keeps, whichever system it is on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/failure.h"
#include "support/native_file_system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

using testing::TempDir;

const std::string journal(journal_file_name);

struct Journal : ::testing::Test {
  TempDir dir;
  NativeJournalStorage storage{dir.path().string()};
};

TEST_F(Journal, BegunAppendedReadRemoved) {
  EXPECT_FALSE(storage.read(100).found);
  {
    NativeJournalStorage first(dir.path().string());
    ASSERT_EQ(first.begin("head"), 0);
    ASSERT_EQ(first.append("+one"), 0);
    EXPECT_EQ(dir.read(journal), "head+one");
  }

  // The next game's storage, once the first game has ended: it reads, then
  // goes on.
  const auto contents = storage.read(100);
  EXPECT_TRUE(contents.found);
  EXPECT_EQ(contents.bytes, "head+one");
  EXPECT_EQ(contents.failure, 0);
  ASSERT_EQ(storage.append("+two"), 0);
  EXPECT_EQ(dir.read(journal), "head+one+two");
  EXPECT_EQ(storage.read(5).bytes, "head+o");

  storage.remove();
  EXPECT_FALSE(dir.exists(journal));
  EXPECT_FALSE(storage.read(100).found);
}

// A new journal replaces one left standing, however long it was.
TEST_F(Journal, BeginReplacesAJournalLeftStanding) {
  dir.write(journal, "a journal left by another game, longer than the new one");
  ASSERT_EQ(storage.begin("new"), 0);
  ASSERT_EQ(storage.append("+more"), 0);
  EXPECT_EQ(dir.read(journal), "new+more");
}

// Cut back, by the game that writes it or by the next one, the journal goes
// on from there.
TEST_F(Journal, CutBackItGoesOnFromThere) {
  ASSERT_EQ(storage.begin("head+one"), 0);
  ASSERT_EQ(storage.append("+part"), 0);
  ASSERT_EQ(storage.cut_to(8), 0);
  ASSERT_EQ(storage.append("+two"), 0);
  EXPECT_EQ(dir.read(journal), "head+one+two");
  NativeJournalStorage next(dir.path().string());
  ASSERT_EQ(next.cut_to(4), 0);
  ASSERT_EQ(next.append("+three"), 0);
  EXPECT_EQ(dir.read(journal), "head+three");
}

TEST_F(Journal, KeptAsideUnderTheNextFreeName) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    dir.write(journal, "journal " + std::to_string(attempt));
    int failure = 0;
    const auto kept = storage.keep_aside(failure);
    ASSERT_TRUE(kept) << failure;
    EXPECT_EQ(*kept, (dir.path() / kept_journal_name(attempt)).string());
    EXPECT_EQ(dir.read(kept_journal_name(attempt)), "journal " + std::to_string(attempt));
  }
  EXPECT_FALSE(dir.exists(journal));
  EXPECT_EQ(kept_journal_name(2), ".vizer5.sav.journal.kept.2");
}

// A directory under the journal's name is found, never read nor written
// into, and left as it is.
TEST_F(Journal, ADirectoryUnderTheNameIsNoJournal) {
  std::filesystem::create_directory(dir.path() / journal);
  const auto contents = storage.read(100);
  EXPECT_TRUE(contents.found);
  EXPECT_EQ(contents.failure, failure::path_file_access_error);
  EXPECT_NE(storage.begin("x"), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / journal));
}

// A missing directory is "Path not found", as for the progress file, and
// never thrown.
TEST_F(Journal, AMissingDirectoryIsPathNotFound) {
  NativeJournalStorage nowhere((dir.path() / "gone").string());
  const auto contents = nowhere.read(10);
  EXPECT_FALSE(contents.found);
  EXPECT_EQ(contents.failure, failure::path_not_found);
  EXPECT_EQ(nowhere.begin("x"), failure::path_not_found);
  EXPECT_EQ(nowhere.append("x"), failure::path_not_found);
  int failure = 0;
  EXPECT_FALSE(nowhere.keep_aside(failure));
  EXPECT_EQ(failure, failure::path_not_found);
  nowhere.remove();
}

}  // namespace
}  // namespace vizer
