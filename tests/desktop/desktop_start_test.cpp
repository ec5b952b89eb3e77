// The start every desktop front-end shares, on the system's own files and a
// scratch home of the test's, with the lock, the ending requests and the
// desktop as the test wants them.

#include "desktop/desktop_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/lock_refusal.h"
#include "platform/system.h"
#include "support/temp_dir.h"

namespace vizer {
namespace {

// The player's directories in the scratch home, with a warning about them.
class ScratchFolders final : public Folders {
 public:
  explicit ScratchFolders(std::filesystem::path home) : home_(std::move(home)) {}
  PlayerDirectories player_directories() const override {
    return {(home_ / "data").string(),
            (home_ / "config").string(),
            std::nullopt,
            {"user-dirs.dirs: not read"}};
  }
  std::optional<std::string> make_directories(const std::string& path) const override {
    return system_folders().make_directories(path);
  }
  std::optional<std::string> directory_problem(const std::string& path) const override {
    return system_folders().directory_problem(path);
  }

 private:
  std::filesystem::path home_;
};

// Asked to end by request 15, whose status the system wants to be 99.
class AskedToEnd final : public EndingRequests {
 public:
  void start(std::function<void(int)>) override {}
  int received() const override { return 15; }
  int exit_status_after(int) const override { return 99; }
};

struct Start : ::testing::Test {
  testing::TempDir home;
  ScratchFolders folders{home.path()};
  bool locked_elsewhere = false;
  std::optional<std::string> missing = std::nullopt;
  std::ostringstream warnings;

  SystemServices services() {
    return {folders,
            system_files(),
            [this](const std::string&, std::string_view) {
              return locked_elsewhere ? GameLockClaim{}
                                      : GameLockClaim{std::make_unique<GameLock>(), {}};
            },
            [] { return std::make_unique<AskedToEnd>(); },
            [] { return false; },
            [this] { return missing; }};
  }
  std::variant<DesktopStart, EarlyEnd> begin(const std::vector<std::string_view>& args) {
    return DesktopStart::begin(args, "1.2.3", services(), warnings);
  }
};

// Each way a run ends before its game: what it writes where, and its status.
TEST_F(Start, EndsBeforeTheGameSayingWhy) {
  const std::string gone = (home.path() / "gone").string();
  const std::string game = home.path().string();
  const std::string usage(vizer_usage);
  struct Case {
    std::vector<std::string_view> args;
    bool locked_elsewhere = false;
    std::optional<std::string> missing_desktop = std::nullopt;
    EarlyEnd end;
  };
  const std::string bad =
      std::get<UsageError>(parse_front_end_options({"--bogus"})).message + "\n" + usage;
  const std::string running = "vizer is already running with " + progress_file_shown(game);
  const std::vector<Case> cases = {
      {{"--bogus"}, false, std::nullopt, {2, "", "vizer: " + bad + "\n", ""}},
      {{"--desktop", "--bogus"}, false, std::nullopt, {2, "", "vizer: " + bad + "\n", bad}},
      {{"--help"}, false, std::nullopt, {0, usage + "\n" + std::string(vizer_option_list), "", ""}},
      {{"--version"}, false, std::nullopt, {0, "vizer 1.2.3\n", "", ""}},
      {{}, false, "no display", {1, "", "vizer: no display\n", ""}},
      {{"--dir", gone}, false, std::nullopt, {1, "", "vizer: " + gone + " does not exist\n", ""}},
      {{"--dir", game}, true, std::nullopt, {1, "", running + "\n", ""}},
      {{"--dir", game, "--desktop"}, true, std::nullopt, {1, "", running + "\n", running}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "" : std::string(c.args.back()));
    locked_elsewhere = c.locked_elsewhere;
    missing = c.missing_desktop;
    auto begun = begin(c.args);
    ASSERT_TRUE(std::holds_alternative<EarlyEnd>(begun));
    const EarlyEnd& end = std::get<EarlyEnd>(begun);
    EXPECT_EQ(end.status, c.end.status);
    EXPECT_EQ(end.output, c.end.output);
    EXPECT_EQ(end.error, c.end.error);
    EXPECT_EQ(end.message_box, c.end.message_box);
  }
}

// A start from the menu makes the game's folder, gathers what it could not
// read, remembers what the player chose, and ends as the system's request
// wants.
TEST_F(Start, MakesTheFolderGathersWarningsAndEndsAsTheRequestWants) {
  const std::string settings = (home.path() / "config" / "vizer" / "vizer.conf").string();
  std::filesystem::create_directories(home.path() / "config" / "vizer");
  home.write("config/vizer/vizer.conf", "scale=seven\n");
  auto begun = begin({"--desktop", "--scale", "3"});
  ASSERT_TRUE(std::holds_alternative<DesktopStart>(begun));
  const DesktopStart& start = std::get<DesktopStart>(begun);
  EXPECT_EQ(start.places().game.path, (home.path() / "data" / "vizer").string());
  EXPECT_TRUE(std::filesystem::is_directory(start.places().game.path));
  const std::vector<std::string>& kept = start.warnings();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], "user-dirs.dirs: not read");
  EXPECT_TRUE(kept[1].starts_with("ignoring " + settings + ": line 1: ")) << kept[1];
  EXPECT_EQ(warnings.str(), "vizer: " + kept[0] + "\nvizer: " + kept[1] + "\n");

  start.remember(3, WindowEnd{false, 3, Scaling::sharp}, warnings);
  const auto remembered = parse_window_settings(home.read("config/vizer/vizer.conf"));
  EXPECT_EQ(std::get<WindowSettings>(remembered).scale, 3);
  EXPECT_EQ(start.exit_status(128 + 15), 99);
  EXPECT_EQ(start.exit_status(0), 0);
}

}  // namespace
}  // namespace vizer
