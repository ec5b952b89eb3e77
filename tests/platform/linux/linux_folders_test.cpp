#include "platform/linux/linux_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

// The player's user-dirs.dirs is read only when it is a plain file of at
// most 64 KB: a FIFO does not hold up the start (the alarm fails a read that
// would wait), /dev/zero does not eat the memory, and each is told once.
TEST(LinuxFolders, UserDirsIsReadOnlyFromASmallPlainFile) {
  testing::TempDir home;
  fs::create_directories(home.path() / ".config");
  fs::create_directories(home.path() / "Photos");
  ::setenv("HOME", home.path().c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  const fs::path user_dirs = home.path() / ".config" / "user-dirs.dirs";
  const std::string named = "XDG_PICTURES_DIR=\"$HOME/Photos\"\n";
  const std::string ignoring = "ignoring " + user_dirs.string() + ": ";

  home.write(".config/user-dirs.dirs", named);
  PlayerDirectories found = LinuxFolders().player_directories();
  EXPECT_EQ(found.pictures, (home.path() / "Photos").string());
  EXPECT_TRUE(found.warnings.empty());

  home.write(".config/user-dirs.dirs", named + std::string(70000, '#'));
  found = LinuxFolders().player_directories();
  EXPECT_EQ(found.pictures, std::nullopt);
  EXPECT_EQ(found.warnings, std::vector<std::string>{ignoring + "longer than 65536 bytes"});

  fs::remove(user_dirs);
  fs::create_symlink("/dev/zero", user_dirs);
  found = LinuxFolders().player_directories();
  EXPECT_EQ(found.warnings, std::vector<std::string>{ignoring + "not a plain file"});

  fs::remove(user_dirs);
  ASSERT_EQ(::mkfifo(user_dirs.c_str(), 0600), 0);
  ::alarm(10);
  found = LinuxFolders().player_directories();
  ::alarm(0);
  EXPECT_EQ(found.pictures, std::nullopt);
  EXPECT_EQ(found.warnings, std::vector<std::string>{ignoring + "not a plain file"});
}

}  // namespace
}  // namespace vizer
