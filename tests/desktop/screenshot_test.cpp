// Screenshots claim the next free name atomically, never follow a link
// planted at a name, make their folder when asked to, and say in the title
// and on standard error what became of them.

#include "desktop/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system.h"
#include "png/png_writer.h"
#include "support/system_reasons.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

namespace fs = std::filesystem;

// Four by two pixels at one byte each, which is why there are eight bytes.
Frame small_frame() {
  return Frame{4, 2, std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}};
}

// Uses the real file system. The callback hands back write_png's result, so a failed write would
// reach the caller as the reason.
ScreenshotResult save_in(const Folder& folder) {
  return save_screenshot(ScreenshotPlace{folder, system_folders(), system_files()},
                         [](std::FILE* file) { return write_png(file, small_frame()); });
}

// An empty reason means the screenshot was saved. The file already at 0001 must keep its text, and
// the new one moves on to 0002.
TEST(Screenshot, TakesTheNextNameThatIsFree) {
  testing::TempDir dir;
  dir.write("vizer-0001.png", "someone else's");
  const ScreenshotResult shot = save_in(Folder{dir.path().string()});
  EXPECT_EQ(shot.reason, "");
  EXPECT_EQ(shot.path, (dir.path() / "vizer-0002.png").string());
  EXPECT_EQ(dir.read("vizer-0001.png"), "someone else's");
  // The hex escape ends before the P, which is no hex digit, so this is the byte 0x89 followed by
  // "PNG".
  EXPECT_TRUE(dir.read("vizer-0002.png").starts_with("\x89PNG"));
}

// The link points at a file that does not exist. A check that follows links would take the name
// for free, and opening it would create "elsewhere"; the name must count as taken instead.
TEST(Screenshot, NeverWritesThroughALinkAtTheName) {
  testing::TempDir dir;
  std::error_code refused;
  // The error_code overload reports a refusal without throwing, so a system or account that may
  // not make links skips the test.
  fs::create_symlink(dir.path() / "elsewhere", dir.path() / "vizer-0001.png", refused);
  if (refused) GTEST_SKIP() << "no symbolic link can be made here: " << refused.message();
  const ScreenshotResult shot = save_in(Folder{dir.path().string()});
  EXPECT_EQ(shot.path, (dir.path() / "vizer-0002.png").string());
  EXPECT_FALSE(dir.exists("elsewhere"));
}

// Neither Pictures nor Vizer exists yet, so both levels have to be made, and the last must be open
// to the player alone.
TEST(Screenshot, MakesItsFolderWhenAskedTo) {
  testing::TempDir dir;
  const std::string folder = (dir.path() / "Pictures" / "Vizer").string();
  const ScreenshotResult shot = save_in(Folder{folder, true});
  EXPECT_EQ(shot.reason, "");
  EXPECT_TRUE(fs::exists(fs::path(folder) / "vizer-0001.png"));
  EXPECT_TRUE(testing::for_the_player_alone(folder));
}

TEST(Screenshot, AFolderThatIsGoneIsReportedNotCreated) {
  testing::TempDir dir;
  const std::string folder = (dir.path() / "gone").string();
  const ScreenshotResult shot = save_in(Folder{folder, false});
  EXPECT_EQ(shot.reason, testing::reason_no_folder());
  // The path still names the first file that was tried, though its folder is missing.
  EXPECT_EQ(shot.path, (fs::path(folder) / "vizer-0001.png").string());
  EXPECT_FALSE(fs::exists(folder));
}

// A plain file stands where the parent folder should be. No file name was tried, so the path is
// the folder itself, unlike for a folder that is gone.
TEST(Screenshot, AFolderThatCannotBeMadeIsReported) {
  testing::TempDir dir;
  dir.write("Pictures", "a file, not a folder");
  const std::string folder = (dir.path() / "Pictures" / "Vizer").string();
  const ScreenshotResult shot = save_in(Folder{folder, true});
  EXPECT_EQ(shot.reason, testing::reason_not_a_folder());
  EXPECT_EQ(shot.path, folder);
}

struct MessageCase {
  ScreenshotResult result;
  const char* title;
  const char* report;
};

class ScreenshotMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ScreenshotMessages, SayWhatHappened) {
  EXPECT_EQ(screenshot_title(GetParam().result), GetParam().title);
  EXPECT_EQ(screenshot_report(GetParam().result), GetParam().report);
}

// An empty reason selects the "saved" wording. The title shows the file's name without its folder,
// and on failure just the reason, while the report gives the full path in both cases.
INSTANTIATE_TEST_SUITE_P(
    Results, ScreenshotMessages,
    ::testing::Values(MessageCase{{"vizer-0001.png", ""},
                                  "saved vizer-0001.png",
                                  "screenshot saved as vizer-0001.png"},
                      MessageCase{{"/h/Pictures/Vizer/vizer-0012.png", ""},
                                  "saved vizer-0012.png",
                                  "screenshot saved as /h/Pictures/Vizer/vizer-0012.png"},
                      MessageCase{{"vizer-0001.png", "Permission denied"},
                                  "screenshot not saved: Permission denied",
                                  "screenshot not saved: vizer-0001.png: Permission denied"}));

}  // namespace
}  // namespace vizer
