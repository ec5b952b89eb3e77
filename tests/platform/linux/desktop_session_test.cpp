// Before SDL starts, a POSIX session has a desktop to try when an X or a
// Wayland display is named, or SDL_VIDEODRIVER names a driver on purpose.

#include "platform/linux/desktop_session.h"

#include <gtest/gtest.h>

namespace vizer {
namespace {

struct EnvironmentCase {
  const char* display;
  const char* wayland_display;
  const char* video_driver;
  bool missing;
};

class DesktopBeforeStart : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DesktopBeforeStart, IsMissingOnlyWithNothingToTry) {
  const EnvironmentCase& c = GetParam();
  EXPECT_EQ(missing_desktop(c.display, c.wayland_display, c.video_driver).has_value(), c.missing);
}

INSTANTIATE_TEST_SUITE_P(Environments, DesktopBeforeStart,
                         ::testing::Values(EnvironmentCase{nullptr, nullptr, nullptr, true},
                                           EnvironmentCase{"", "", "", true},
                                           EnvironmentCase{":0", nullptr, nullptr, false},
                                           EnvironmentCase{nullptr, "wayland-0", nullptr, false},
                                           EnvironmentCase{nullptr, nullptr, "offscreen", false},
                                           EnvironmentCase{nullptr, nullptr, "kmsdrm", false}));

TEST(DesktopBeforeStart, SaysWhatIsMissing) {
  EXPECT_EQ(*missing_desktop(nullptr, nullptr, nullptr),
            "no desktop to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

}  // namespace
}  // namespace vizer
