// Without a desktop the game ends at once instead of waiting in a window that
// SDL draws nowhere, unless SDL_VIDEODRIVER asks for such a driver on purpose:
// SDL's driver must be that of a desktop the game is built for.

#include "desktop/desktop_check.h"

#include <gtest/gtest.h>

namespace vizer {
namespace {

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

const DriverCase driver_cases[] = {
    {"x11", nullptr, false},           {"wayland", nullptr, false}, {"windows", nullptr, false},
    {"offscreen", nullptr, true},      {"dummy", "", true},         {"KMSDRM", nullptr, true},
    {"offscreen", "offscreen", false}, {"evdev", "evdev", false},
};

INSTANTIATE_TEST_SUITE_P(Drivers, DesktopAfterStart, ::testing::ValuesIn(driver_cases));

TEST(DesktopMessages, SayWhatIsMissing) {
  EXPECT_EQ(*not_a_desktop("offscreen", nullptr),
            "no desktop to open the window on: SDL found only its \"offscreen\" video driver");
}

}  // namespace
}  // namespace vizer
