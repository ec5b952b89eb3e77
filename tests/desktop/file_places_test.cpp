// Where the game's files go, for each way of starting, given the player's
// directories.

#include "desktop/file_places.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/paths.h"

namespace vizer {
namespace {

// Without a dir argument o.dir stays unset, as on a command line that has no --dir.
FrontEndOptions options(bool desktop, std::optional<std::string> dir = std::nullopt) {
  FrontEndOptions o;
  o.desktop = desktop;
  o.dir = std::move(dir);
  return o;
}

// The folders given, joined by the system's separator as the places are.
std::string joined(std::initializer_list<std::string_view> folders) {
  std::string path;
  for (const std::string_view folder : folders) {
    // The separator goes in once the path has text, so none leads or trails: "/h/.config" and
    // "vizer" become /h/.config/vizer where the separator is a slash.
    if (!path.empty()) path += path_separator;
    path += folder;
  }
  return path;
}

const std::string data = joined({"/h/.local/share", "vizer"});
const std::string pictures = joined({"/h/Pictures", "Vizer"});

const PlayerDirectories with_pictures{"/h/.local/share", "/h/.config", "/h/Pictures"};
const PlayerDirectories without_pictures{"/h/.local/share", "/h/.config", std::nullopt};

// The name ends up in the test's own name, so GoogleTest needs it unique and made of letters,
// digits and underscores.
struct PlacesCase {
  const char* name;
  FrontEndOptions options;
  PlayerDirectories directories;
  FilePlaces expected;
};

class PlacesOfFiles : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(PlacesOfFiles, FollowTheWayTheGameStarted) {
  const auto places = file_places(GetParam().options, GetParam().directories);
  // A string in place of the places is the error text. It is fetched when the assertion fails, so
  // std::get does not throw on a good result.
  ASSERT_TRUE(std::holds_alternative<FilePlaces>(places)) << std::get<std::string>(places);
  EXPECT_EQ(std::get<FilePlaces>(places), GetParam().expected);
}

const std::string settings = joined({"/h/.config", "vizer", "vizer.conf"});

// Expected are the game's folder, the screenshots' folder and the settings file; true asks for a
// folder to be made. From a terminal --dir moves both folders, while with --desktop and a pictures
// directory it moves the game alone. Without a pictures directory the screenshots join the game's
// data.
INSTANTIATE_TEST_SUITE_P(
    Starts, PlacesOfFiles,
    ::testing::Values(
        PlacesCase{"Terminal", options(false), with_pictures, {{"."}, {"."}, settings}},
        PlacesCase{"Dir", options(false, "/g"), with_pictures, {{"/g"}, {"/g"}, settings}},
        PlacesCase{
            "Desktop", options(true), with_pictures, {{data, true}, {pictures, true}, settings}},
        PlacesCase{"DesktopWithoutPictures",
                   options(true),
                   without_pictures,
                   {{data, true}, {data, true}, settings}},
        PlacesCase{"DesktopWithDir",
                   options(true, "/g"),
                   with_pictures,
                   {{"/g"}, {pictures, true}, settings}},
        PlacesCase{"NoConfigHome", options(false), {"/d", "", std::nullopt}, {{"."}, {"."}, ""}}),
    [](const ::testing::TestParamInfo<PlacesCase>& param_info) { return param_info.param.name; });

// A terminal start can use the current folder, but a desktop start has nothing to fall back on
// when no directory is known.
TEST(PlacesOfFiles, DesktopWithoutAnyHomeIsAnError) {
  const auto places = file_places(options(true), PlayerDirectories{});
  ASSERT_TRUE(std::holds_alternative<std::string>(places));
  EXPECT_EQ(std::get<std::string>(places),
            "cannot find your data directory: neither HOME nor XDG_DATA_HOME is set");
}

}  // namespace
}  // namespace vizer
