// vizer.conf on Windows: only a file on a disk is read, and a save keeps the
// player's links and attributes.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/settings_file.h"
#include "platform/system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

// A pipe under the name is not read: its other end may never write, and the
// start would wait for it.
TEST(SettingsFile, APipeIsNotReadAndHoldsNothingUp) {
  const std::string path =
      "\\\\.\\pipe\\vizer-settings-test-" + std::to_string(GetCurrentProcessId());
  const std::wstring wide(path.begin(), path.end());
  HANDLE writer = CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                   1, 0, 0, 0, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  std::vector<std::string> warnings;
  auto loading = std::async(std::launch::async,
                            [&] { return load_window_settings(path, system_files(), warnings); });
  const bool waited = loading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
  CloseHandle(writer);  // which ends a read that waits
  EXPECT_FALSE(waited) << "reading the settings waited for the pipe";
  EXPECT_EQ(loading.get(), WindowSettings{});
  EXPECT_EQ(warnings, std::vector<std::string>{"ignoring " + path + ": not a plain file"});
}

// Saved as vizer5.sav is: a file of two links keeps both, its attributes
// stay, and the temporary a killed save left is swept away.
TEST(SettingsFile, SavingKeepsLinksAndAttributesAndLeavesNoStrays) {
  testing::TempDir dir;
  const fs::path folder = dir.path() / "vizer";
  const fs::path file = folder / "vizer.conf";
  fs::create_directories(folder);
  dir.write("vizer/vizer.conf", "scale=4\n");
  fs::create_hard_link(file, dir.path() / "second-name");
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
  dir.write("vizer/.vizer.conf.Ab12Cd.tmp", "left by a killed save");
  const auto hidden = [&] {
    return (GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0;
  };

  std::ostringstream warnings;
  const std::string path = file.string();
  ASSERT_TRUE(save_window_settings(path, {true, 3}, system_folders(), system_files(), warnings))
      << warnings.str();
  std::vector<std::string> ignored;
  EXPECT_EQ(load_window_settings(path, system_files(), ignored), (WindowSettings{true, 3}));
  EXPECT_EQ(dir.read("second-name"), dir.read("vizer/vizer.conf"));
  EXPECT_TRUE(hidden());

  // With one link only, the file is replaced, and the attributes still stay.
  fs::remove(dir.path() / "second-name");
  ASSERT_TRUE(save_window_settings(path, {false, 2}, system_folders(), system_files(), warnings));
  EXPECT_EQ(load_window_settings(path, system_files(), ignored), (WindowSettings{false, 2}));
  EXPECT_TRUE(hidden());
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_EQ(warnings.str(), "");
  EXPECT_EQ(ignored, std::vector<std::string>{});
}

}  // namespace
}  // namespace vizer
