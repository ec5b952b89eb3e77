// One game per progress file, with the system's own lock: a second lock on
// the same vizer5.sav, by its folder or by another link to the file, is
// refused while the first is held, and nothing of it stays once it goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

// The lock on the folder's progress file, null when refused.
std::unique_ptr<GameLock> held_lock(const std::string& folder) {
  return lock_game_file(folder, "vizer5.sav").held;
}

// Whether another game holds the lock on the folder's progress file.
bool refused_as_held(const std::string& folder) {
  const GameLockClaim lock = lock_game_file(folder, "vizer5.sav");
  return !lock.held && lock.failure.empty();
}

struct GameLocks : ::testing::Test {
  testing::TempDir dir;
  std::string folder(const std::string& name) const {
    fs::create_directories(dir.path() / name);
    return (dir.path() / name).string();
  }
};

TEST_F(GameLocks, OneGameAtATimeInAFolder) {
  const std::string game = folder("game");
  auto first = held_lock(game);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(refused_as_held(game));
  // The same folder by another path.
  EXPECT_TRUE(refused_as_held(game + "/../game"));
  // Another folder is another game.
  EXPECT_NE(held_lock(folder("other")), nullptr);

  first.reset();
  EXPECT_NE(held_lock(game), nullptr);
  EXPECT_TRUE(fs::is_empty(game));
}

// A file of several links may be reached from another folder: it is the
// same progress file, held by the first game, whether the link was there
// when the game began or (but on Windows, which renames no file over an
// open one) made while it plays.
TEST_F(GameLocks, AHardLinkToTheFileIsTheSameGame) {
#ifdef _WIN32
  const std::vector<bool> linked_later_too = {false};
#else
  const std::vector<bool> linked_later_too = {false, true};
#endif
  for (const bool linked_later : linked_later_too) {
    SCOPED_TRACE(linked_later);
    fs::remove_all(dir.path() / "game");
    fs::remove_all(dir.path() / "linked");
    const std::string game = folder("game");
    const std::string linked = folder("linked");
    dir.write("game/vizer5.sav", "progress");
    const auto link = [&] {
      fs::create_hard_link(dir.path() / "game" / "vizer5.sav",
                           dir.path() / "linked" / "vizer5.sav");
    };
    if (!linked_later) link();
    auto first = held_lock(game);
    ASSERT_NE(first, nullptr);
    if (linked_later) link();
    EXPECT_TRUE(refused_as_held(linked));
    first.reset();
    auto second = held_lock(linked);
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(refused_as_held(game));
    EXPECT_EQ(dir.read("game/vizer5.sav"), "progress");
  }
}

// A folder that is not there holds no game to guard: the game says so itself.
TEST_F(GameLocks, AMissingFolderGivesALockThatHoldsNothing) {
  const std::string gone = (dir.path() / "gone").string();
  auto first = held_lock(gone);
  EXPECT_NE(first, nullptr);
  EXPECT_NE(held_lock(gone), nullptr);
}

}  // namespace
}  // namespace vizer
