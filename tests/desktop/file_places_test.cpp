// Where the game's files go: the XDG rules for the base directories, the
// Pictures folder of user-dirs.dirs, and the places for each way of starting.

#include "platform/file_places.h"

#include <gtest/gtest.h>

namespace vizer {
namespace {

struct BaseCase {
  const char* value;
  const char* home;
  const char* expected;
};

class XdgBaseDirectory : public ::testing::TestWithParam<BaseCase> {};

TEST_P(XdgBaseDirectory, OnlyAnAbsoluteValueCounts) {
  const BaseCase& c = GetParam();
  EXPECT_EQ(xdg_base_directory(c.value, c.home, ".local/share"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, XdgBaseDirectory,
                         ::testing::Values(BaseCase{"/x/data", "/h", "/x/data"},
                                           BaseCase{nullptr, "/h", "/h/.local/share"},
                                           BaseCase{"", "/h", "/h/.local/share"},
                                           BaseCase{"x/data", "/h", "/h/.local/share"},
                                           BaseCase{"/x/data", "", "/x/data"},
                                           BaseCase{nullptr, "", ""}));

struct PicturesCase {
  const char* user_dirs;
  std::optional<std::string> expected;
};

class PicturesFolder : public ::testing::TestWithParam<PicturesCase> {};

TEST_P(PicturesFolder, IsTheFilesPicturesLineUnlessThatIsHome) {
  EXPECT_EQ(pictures_in_user_dirs(GetParam().user_dirs, "/h"), GetParam().expected)
      << GetParam().user_dirs;
}

INSTANTIATE_TEST_SUITE_P(
    Files, PicturesFolder,
    ::testing::Values(
        PicturesCase{"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n",
                     "/h/Pictures"},
        PicturesCase{"XDG_PICTURES_DIR=\"/srv/photos/\"", "/srv/photos"},
        PicturesCase{"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\" \\$1\"", "/h/My \"Pics\" $1"},
        PicturesCase{"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"", "/h/B"},
        PicturesCase{"XDG_PICTURES_DIR=\"$HOME/\"", std::nullopt},
        PicturesCase{"XDG_PICTURES_DIR=\"$HOME\"", std::nullopt},
        PicturesCase{"XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
        PicturesCase{"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
        PicturesCase{"XDG_PICTURES_DIR=$HOME/Pictures", std::nullopt},
        PicturesCase{"# XDG_PICTURES_DIR=\"$HOME/Pictures\"", std::nullopt},
        PicturesCase{"", std::nullopt}));

FrontEndOptions options(bool desktop, std::optional<std::string> dir = std::nullopt) {
  FrontEndOptions o;
  o.desktop = desktop;
  o.dir = std::move(dir);
  return o;
}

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
  ASSERT_TRUE(std::holds_alternative<FilePlaces>(places)) << std::get<std::string>(places);
  EXPECT_EQ(std::get<FilePlaces>(places), GetParam().expected);
}

const char* const settings = "/h/.config/vizer/vizer.conf";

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

TEST(PlacesOfFiles, DesktopWithoutAnyHomeIsAnError) {
  const auto places = file_places(options(true), PlayerDirectories{});
  ASSERT_TRUE(std::holds_alternative<std::string>(places));
  EXPECT_EQ(std::get<std::string>(places),
            "cannot find your data directory: neither HOME nor XDG_DATA_HOME is set");
}

}  // namespace
}  // namespace vizer
