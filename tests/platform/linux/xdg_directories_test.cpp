// The player's directories on a POSIX desktop: the XDG rules for the base
// directories, and the Pictures folder of user-dirs.dirs.

#include "platform/linux/xdg_directories.h"

#include <gtest/gtest.h>

namespace vizer {
namespace {

// A null value stands for a variable that is not set; home is the directory the fallback is built
// from.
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

// Null, empty and relative values all fall back to home plus the given suffix, so "x/data" with
// "/h" gives "/h/.local/share". An absolute value needs no home; with neither, the result is
// empty, not a path starting at the root.
INSTANTIATE_TEST_SUITE_P(Values, XdgBaseDirectory,
                         ::testing::Values(BaseCase{"/x/data", "/h", "/x/data"},
                                           BaseCase{nullptr, "/h", "/h/.local/share"},
                                           BaseCase{"", "/h", "/h/.local/share"},
                                           BaseCase{"x/data", "/h", "/h/.local/share"},
                                           BaseCase{"/x/data", "", "/x/data"},
                                           BaseCase{nullptr, "", ""}));

struct PicturesCase {
  // A std::string, not a char pointer, because two cases hold a zero byte; their lengths, 34 and
  // 49, count that byte and the closing quote.
  std::string user_dirs;
  std::optional<std::string> expected;
};

class PicturesFolder : public ::testing::TestWithParam<PicturesCase> {};

TEST_P(PicturesFolder, IsTheFilesPicturesLineUnlessThatIsHome) {
  EXPECT_EQ(pictures_in_user_dirs(GetParam().user_dirs, "/h"), GetParam().expected)
      << GetParam().user_dirs;
}

// The last usable line wins: A then B gives "/h/B", but a later line with a zero byte is passed
// over and leaves "/h/A". A final slash is dropped and backslash escapes are undone. "$HOME/" is
// home itself, so it yields nothing, and "$HOMEWORK" must not be taken for "$HOME" with more text
// after it.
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
        PicturesCase{std::string("XDG_PICTURES_DIR=\"$HOME/Pic\0tures\"", 34), std::nullopt},
        PicturesCase{std::string("XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"/B\0\"", 49),
                     "/h/A"},
        PicturesCase{"", std::nullopt}));

}  // namespace
}  // namespace vizer
