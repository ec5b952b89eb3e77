// One game per progress file, with the system's own lock: a second lock on
// the same vizer5.sav, by its folder or by another link to the file, is
// refused while the first is held, and nothing of it stays once it goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

struct GameLocks : ::testing::Test {
  testing::TempDir dir;
  std::string folder(const std::string& name) const {
    fs::create_directories(dir.path() / name);
    return (dir.path() / name).string();
  }
};

TEST_F(GameLocks, OneGameAtATimeInAFolder) {
  const std::string game = folder("game");
  auto first = lock_progress_file(game);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(lock_progress_file(game), nullptr);
  // The same folder by another path.
  EXPECT_EQ(lock_progress_file(game + "/../game"), nullptr);
  // Another folder is another game.
  EXPECT_NE(lock_progress_file(folder("other")), nullptr);

  first.reset();
  EXPECT_NE(lock_progress_file(game), nullptr);
  EXPECT_TRUE(fs::is_empty(game));
}

// A file of several links may be reached from another folder: it is the
// same progress file, held by the first game.
TEST_F(GameLocks, AHardLinkToTheFileIsTheSameGame) {
  const std::string game = folder("game");
  const std::string linked = folder("linked");
  dir.write("game/vizer5.sav", "progress");
  fs::create_hard_link(dir.path() / "game" / "vizer5.sav", dir.path() / "linked" / "vizer5.sav");
  auto first = lock_progress_file(game);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(lock_progress_file(linked), nullptr);
  first.reset();
  auto second = lock_progress_file(linked);
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(lock_progress_file(game), nullptr);
  EXPECT_EQ(dir.read("game/vizer5.sav"), "progress");
}

// A folder that is not there holds no game to guard: the game says so itself.
TEST_F(GameLocks, AMissingFolderGivesALockThatHoldsNothing) {
  const std::string gone = (dir.path() / "gone").string();
  auto first = lock_progress_file(gone);
  EXPECT_NE(first, nullptr);
  EXPECT_NE(lock_progress_file(gone), nullptr);
}

}  // namespace
}  // namespace vizer
