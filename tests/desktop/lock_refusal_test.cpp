#include "desktop/lock_refusal.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace vizer {
namespace {

// What a refused game says: another game's lock, or the system's failure.
TEST(LockRefusal, SaysWhy) {
  const testing::TempDir dir;
  const std::string game = dir.path().string();
  const std::string file = progress_file_shown(game);
  EXPECT_TRUE(file.ends_with("vizer5.sav"));
  EXPECT_EQ(lock_refusal({}, game), "vizer is already running with " + file);
  EXPECT_EQ(lock_refusal({nullptr, "No locks available"}, game),
            "vizer cannot make sure that no other game plays on " + file + ": No locks available");
}

}  // namespace
}  // namespace vizer
