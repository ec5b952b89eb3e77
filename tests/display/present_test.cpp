#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/changed_areas.h"
#include "screen_fixture.h"

namespace vizer {
namespace {

using Areas = std::vector<FrameRect>;

struct AreaCase {
  const char* name;
  std::vector<std::pair<int, int>> changed_pixels;  // x, y in a 16 x 40 picture
  Areas expected;
};

class ChangedAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ChangedAreas, BandsOfChangedRowsFromTheirLeftmostToTheirRightmostChange) {
  constexpr int width = 16;
  constexpr int height = 40;
  const std::vector<std::uint8_t> before(width * height, 7);
  std::vector<std::uint8_t> now = before;
  for (const auto& [x, y] : GetParam().changed_pixels)
    now[static_cast<std::size_t>(y * width + x)] = 1;
  EXPECT_EQ(changed_areas<std::uint8_t>(before, now, width, height), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ChangedAreas,
    ::testing::Values(AreaCase{"Unchanged", {}, {}}, AreaCase{"OnePixel", {{3, 5}}, {{3, 5, 1, 1}}},
                      AreaCase{"Corners", {{0, 0}, {15, 0}}, {{0, 0, 16, 1}}},
                      AreaCase{"LastRowAndColumn", {{15, 39}}, {{15, 39, 1, 1}}},
                      // Rows up to eight apart share a band; further apart they do not.
                      AreaCase{"NearRowsJoin", {{2, 10}, {9, 18}}, {{2, 10, 8, 9}}},
                      AreaCase{"FarRowsApart", {{2, 10}, {9, 19}}, {{2, 10, 1, 1}, {9, 19, 1, 1}}}),
    [](const auto& test) { return std::string(test.param.name); });

class Presenting : public testing::ScreenTest {};

TEST_F(Presenting, TheFirstPresentIsTheWholeFrameThenOnlyWhatChanged) {
  host.type("abcde");
  screen.poll_key();
  ASSERT_EQ(host.presents.size(), 1u);
  EXPECT_EQ(host.presents[0], (Areas{{0, 0, 640, 480}}));

  // Nothing drawn: nothing to present.
  screen.set_text_colour(4);
  screen.poll_key();
  EXPECT_EQ(host.presents.size(), 1u);

  // Marks are kept by bands of 16 rows: pixels drawn far apart are areas of
  // their own, as high as their bands; near ones share one.
  screen.plot({10, 20}, 4);
  screen.plot({600, 470}, 4);
  screen.plot({598, 466}, 4);
  screen.poll_key();
  ASSERT_EQ(host.presents.size(), 2u);
  EXPECT_EQ(host.presents[1], (Areas{{10, 16, 1, 16}, {598, 464, 3, 16}}));

  // A fill reports its box, clipped to the viewport.
  screen.set_viewport(100, 100, 199, 149);
  screen.fill_box({-5, 10}, {30, 500}, 2);
  screen.poll_key();
  ASSERT_EQ(host.presents.size(), 3u);
  EXPECT_EQ(host.presents[2], (Areas{{100, 96, 31, 64}}));
}

TEST_F(Presenting, AChangeOfModeIsTheWholeFrameThenChangedCellsAsTheirPixels) {
  host.type("abc");
  screen.poll_key();
  screen.set_mode(Mode::text);
  screen.poll_key();
  ASSERT_EQ(host.presents.size(), 2u);
  EXPECT_EQ(host.presents[1], (Areas{{0, 0, 640, 400}}));

  screen.locate(3, 5);
  screen.print_text("x", false);
  screen.poll_key();
  ASSERT_EQ(host.presents.size(), 3u);
  EXPECT_EQ(host.presents[2], (Areas{{32, 32, 8, 16}}));
}

}  // namespace
}  // namespace vizer
