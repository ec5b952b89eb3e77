// vizer.conf on a POSIX system: only a plain file is read, and a save keeps
// the player's links and mode.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/settings_file.h"
#include "platform/system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

// What is no plain file is not read: a FIFO neither holds up the start nor
// a device feeds it without end. (The alarm fails a read that would wait.)
TEST(SettingsFile, OnlyAPlainFileIsRead) {
  testing::TempDir dir;
  const std::string path = (dir.path() / "vizer.conf").string();
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  ::alarm(10);
  std::vector<std::string> warnings;
  EXPECT_EQ(load_window_settings(path, system_files(), warnings), WindowSettings{});
  EXPECT_EQ(warnings, std::vector<std::string>{"ignoring " + path + ": not a plain file"});
  fs::remove(path);
  fs::create_symlink("/dev/zero", path);
  warnings.clear();
  EXPECT_EQ(load_window_settings(path, system_files(), warnings), WindowSettings{});
  EXPECT_EQ(warnings, std::vector<std::string>{"ignoring " + path + ": not a plain file"});
  ::alarm(0);
}

// Saved as vizer5.sav is: a dotfile repository's link stays and its file
// receives the settings, a file of two links keeps both, the mode stays,
// and the temporary a killed save left is swept away.
TEST(SettingsFile, SavingKeepsLinksAndModeAndLeavesNoStrays) {
  testing::TempDir dir;
  const fs::path dotfiles = dir.path() / "dotfiles";
  const fs::path folder = dir.path() / "config" / "vizer";
  fs::create_directories(dotfiles);
  fs::create_directories(folder);
  dir.write("dotfiles/vizer.conf", "scale=4\n");
  fs::permissions(dotfiles / "vizer.conf", fs::perms(0644));
  fs::create_symlink(dotfiles / "vizer.conf", folder / "vizer.conf");
  fs::create_hard_link(dotfiles / "vizer.conf", dotfiles / "second-name");
  dir.write("dotfiles/.vizer.conf.Ab12Cd.tmp", "left by a killed save");

  std::ostringstream warnings;
  const std::string path = (folder / "vizer.conf").string();
  ASSERT_TRUE(save_window_settings(path, {true, 3}, system_folders(), system_files(), warnings))
      << warnings.str();
  EXPECT_TRUE(fs::is_symlink(folder / "vizer.conf"));
  std::vector<std::string> ignored;
  EXPECT_EQ(load_window_settings(path, system_files(), ignored), (WindowSettings{true, 3}));
  EXPECT_EQ(dir.read("dotfiles/second-name"), dir.read("dotfiles/vizer.conf"));
  EXPECT_EQ(fs::status(dotfiles / "vizer.conf").permissions(), fs::perms(0644));

  // With one link only, the file is replaced, and the mode still stays.
  fs::remove(dotfiles / "second-name");
  ASSERT_TRUE(save_window_settings(path, {false, 2}, system_folders(), system_files(), warnings));
  EXPECT_EQ(load_window_settings(path, system_files(), ignored), (WindowSettings{false, 2}));
  EXPECT_EQ(fs::status(dotfiles / "vizer.conf").permissions(), fs::perms(0644));
  EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_EQ(warnings.str(), "");
  EXPECT_EQ(ignored, std::vector<std::string>{});
}

}  // namespace
}  // namespace vizer
