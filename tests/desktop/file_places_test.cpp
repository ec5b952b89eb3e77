// Where the game's files go, for each way of starting, given the player's
// directories.

#include "desktop/file_places.h"

#include <gtest/gtest.h>

namespace vizer {
namespace {

// Sets just the two options that these cases vary; the others keep their defaults.
FrontEndOptions options(bool desktop, std::optional<std::string> dir = std::nullopt) {
  FrontEndOptions o;
  o.desktop = desktop;
  o.dir = std::move(dir);
  return o;
}

// The same home with and without a pictures directory, so that a difference in the result can come
// only from that.
const PlayerDirectories with_pictures{"/h/.local/share", "/h/.config", "/h/Pictures"};
const PlayerDirectories without_pictures{"/h/.local/share", "/h/.config", std::nullopt};

struct PlacesCase {
  const char* name;
  FrontEndOptions options;
  PlayerDirectories directories;
  FilePlaces expected;
};

class PlacesOfFiles : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(PlacesOfFiles, FollowTheWayTheGameStarted) {
  const auto places = file_places(GetParam().options, GetParam().directories);
  // The streamed text is evaluated only when the assertion fails, which is when the variant holds
  // the error string; reading it earlier would throw.
  ASSERT_TRUE(std::holds_alternative<FilePlaces>(places)) << std::get<std::string>(places);
  EXPECT_EQ(std::get<FilePlaces>(places), GetParam().expected);
}

// The settings path follows from the configuration directory alone. A terminal start, a desktop
// start and a given directory all expect this same path.
const char* const settings = "/h/.config/vizer/vizer.conf";

// Each expected value lists the data folder, the screenshot folder and the settings path. A given
// directory replaces both folders in a terminal start, but only the data folder in a desktop
// start, where pictures still go to /h/Pictures/Vizer. Without a pictures directory, a desktop
// start puts both in the data folder. The folders derived from the player's directories carry the
// flag true; "." and "/g" do not.
INSTANTIATE_TEST_SUITE_P(
    Starts, PlacesOfFiles,
    ::testing::Values(
        PlacesCase{"Terminal", options(false), with_pictures, {{"."}, {"."}, settings}},
        PlacesCase{"Dir", options(false, "/g"), with_pictures, {{"/g"}, {"/g"}, settings}},
        PlacesCase{"Desktop",
                   options(true),
                   with_pictures,
                   {{"/h/.local/share/vizer", true}, {"/h/Pictures/Vizer", true}, settings}},
        PlacesCase{"DesktopWithoutPictures",
                   options(true),
                   without_pictures,
                   {{"/h/.local/share/vizer", true}, {"/h/.local/share/vizer", true}, settings}},
        PlacesCase{"DesktopWithDir",
                   options(true, "/g"),
                   with_pictures,
                   {{"/g"}, {"/h/Pictures/Vizer", true}, settings}},
        PlacesCase{"NoConfigHome", options(false), {"/d", "", std::nullopt}, {{"."}, {"."}, ""}}),
    [](const ::testing::TestParamInfo<PlacesCase>& param_info) { return param_info.param.name; });

// A desktop start has no current directory to fall back on: with no player directories it must
// give the message, not a place.
TEST(PlacesOfFiles, DesktopWithoutAnyHomeIsAnError) {
  const auto places = file_places(options(true), PlayerDirectories{});
  ASSERT_TRUE(std::holds_alternative<std::string>(places));
  EXPECT_EQ(std::get<std::string>(places),
            "cannot find your data directory: neither HOME nor XDG_DATA_HOME is set");
}

}  // namespace
}  // namespace vizer
