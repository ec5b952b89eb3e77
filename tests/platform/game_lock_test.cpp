// One game per progress file, with the system's own lock: a second lock on
// the same vizer5.sav, by its folder or by another link to the file, is
// refused while the first is held, and nothing of it stays once it goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/lock_refusal.h"
#include "platform/system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

// Whether another game holds the lock on the folder's progress file.
bool refused_as_held(const std::string& folder) {
  const ProgressLock lock = lock_progress_file(folder);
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
  auto first = lock_progress_file(game).held;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(refused_as_held(game));
  // The same folder by another path.
  EXPECT_TRUE(refused_as_held(game + "/../game"));
  // Another folder is another game.
  EXPECT_NE(lock_progress_file(folder("other")).held, nullptr);

  first.reset();
  EXPECT_NE(lock_progress_file(game).held, nullptr);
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
    auto first = lock_progress_file(game).held;
    ASSERT_NE(first, nullptr);
    if (linked_later) link();
    EXPECT_TRUE(refused_as_held(linked));
    first.reset();
    auto second = lock_progress_file(linked).held;
    EXPECT_NE(second, nullptr);
    EXPECT_TRUE(refused_as_held(game));
    EXPECT_EQ(dir.read("game/vizer5.sav"), "progress");
  }
}

// What a refused game says: another game's lock, or the system's failure.
TEST_F(GameLocks, ARefusalSaysWhy) {
  const std::string game = folder("game");
  const std::string file = progress_file_shown(game);
  EXPECT_TRUE(file.ends_with("vizer5.sav"));
  EXPECT_EQ(lock_refusal({}, game), "vizer is already running with " + file);
  EXPECT_EQ(lock_refusal({nullptr, "No locks available"}, game),
            "vizer cannot make sure that no other game plays on " + file + ": No locks available");
}

// A folder that is not there holds no game to guard: the game says so itself.
TEST_F(GameLocks, AMissingFolderGivesALockThatHoldsNothing) {
  const std::string gone = (dir.path() / "gone").string();
  auto first = lock_progress_file(gone).held;
  EXPECT_NE(first, nullptr);
  EXPECT_NE(lock_progress_file(gone).held, nullptr);
}

}  // namespace
}  // namespace vizer
