// vizer.conf on disk: missing, damaged and written.

#include "desktop/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system.h"
#include "support/system_reasons.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

// A player who has saved nothing yet has no file, so its absence must give the defaults silently.
TEST(SettingsFile, MissingIsNoSettingsAndNoWarning) {
  testing::TempDir dir;
  std::vector<std::string> warnings;
  EXPECT_EQ(load_window_settings((dir.path() / "vizer.conf").string(), system_files(), warnings),
            WindowSettings{});
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST(SettingsFile, DamagedIsIgnoredWithOneWarningLine) {
  testing::TempDir dir;
  const std::string path = (dir.path() / "vizer.conf").string();
  struct Case {
    std::string text;
    std::string warning;
  };
  for (const Case& c : {Case{"scale=2\nfullscreen=perhaps\n", "line 2: fullscreen takes yes or no"},
                        Case{std::string(70000, '#'), "longer than 65536 bytes"}}) {
    dir.write("vizer.conf", c.text);
    std::vector<std::string> warnings;
    EXPECT_EQ(load_window_settings(path, system_files(), warnings), WindowSettings{});
    EXPECT_EQ(warnings, std::vector<std::string>{"ignoring " + path + ": " + c.warning});
  }
}

// A folder in the file's place exists but cannot be read as one, so unlike a missing file it must
// be reported.
TEST(SettingsFile, UnreadableIsIgnoredWithAWarning) {
  testing::TempDir dir;
  fs::create_directory(dir.path() / "vizer.conf");
  std::vector<std::string> warnings;
  const std::string path = (dir.path() / "vizer.conf").string();
  EXPECT_EQ(load_window_settings(path, system_files(), warnings), WindowSettings{});
  EXPECT_EQ(warnings,
            std::vector<std::string>{"ignoring " + path + ": " + testing::reason_folder_read()});
}

// The first save has to make config and vizer; the second has to replace a file that is already
// there. Loading must then give the second pair, windowed at scale 2.
TEST(SettingsFile, SavingMakesTheFolderAndLeavesOnlyTheFile) {
  testing::TempDir dir;
  const fs::path folder = dir.path() / "config" / "vizer";
  const std::string path = (folder / "vizer.conf").string();
  std::ostringstream warnings;
  ASSERT_TRUE(save_window_settings(path, {true, 3}, system_folders(), system_files(), warnings))
      << warnings.str();
  ASSERT_TRUE(save_window_settings(path, {false, 2}, system_folders(), system_files(), warnings))
      << warnings.str();
  std::vector<std::string> ignored;
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(load_window_settings(path, system_files(), ignored), (WindowSettings{false, 2}));
  EXPECT_EQ(warnings.str(), "");
  EXPECT_EQ(ignored, std::vector<std::string>{});
  EXPECT_TRUE(testing::for_the_player_alone(folder));
  // Counts the folder's entries: one means that no temporary file was left beside vizer.conf.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// With a plain file at "config" the folder below it cannot be made. The save returns false and
// writes one finished line, with its "vizer: " prefix, to the stream, whereas loading adds bare
// text to a list.
TEST(SettingsFile, AFolderThatCannotBeMadeGivesAWarning) {
  testing::TempDir dir;
  dir.write("config", "a file, not a folder");
  const std::string path = (dir.path() / "config" / "vizer" / "vizer.conf").string();
  std::ostringstream warnings;
  EXPECT_FALSE(save_window_settings(path, {true, 3}, system_folders(), system_files(), warnings));
  EXPECT_EQ(warnings.str(), "vizer: cannot remember the window's settings in " + path + ": " +
                                testing::reason_not_a_folder() + "\n");
}

}  // namespace
}  // namespace vizer
