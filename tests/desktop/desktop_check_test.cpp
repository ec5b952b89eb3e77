// Without a desktop the game ends at once instead of waiting in a window that
// SDL draws nowhere, unless SDL_VIDEODRIVER asks for such a driver on purpose.

#include "platform/desktop_check.h"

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

struct DriverCase {
  const char* driver;
  const char* video_driver;
  bool refused;
};

class DesktopAfterStart : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DesktopAfterStart, OnlyADesktopsDriverUnlessAskedFor) {
  const DriverCase& c = GetParam();
  EXPECT_EQ(not_a_desktop(c.driver, c.video_driver).has_value(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Drivers, DesktopAfterStart,
                         ::testing::Values(DriverCase{"x11", nullptr, false},
                                           DriverCase{"wayland", nullptr, false},
                                           DriverCase{"offscreen", nullptr, true},
                                           DriverCase{"dummy", "", true},
                                           DriverCase{"KMSDRM", nullptr, true},
                                           DriverCase{"offscreen", "offscreen", false},
                                           DriverCase{"evdev", "evdev", false}));

TEST(DesktopMessages, SayWhatIsMissing) {
  EXPECT_EQ(*missing_desktop(nullptr, nullptr, nullptr),
            "no desktop to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
  EXPECT_EQ(*not_a_desktop("offscreen", nullptr),
            "no desktop to open the window on: SDL found only its \"offscreen\" video driver");
}

}  // namespace
}  // namespace vizer
