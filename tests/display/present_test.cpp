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

TEST_P(ChangedAreas, CoverTheChangesWithAreasAtMostThreeTimesTheirSize) {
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
    ::testing::Values(
        AreaCase{"Unchanged", {}, {}}, AreaCase{"OnePixel", {{3, 5}}, {{3, 5, 1, 1}}},
        AreaCase{"LastRowAndColumn", {{15, 39}}, {{15, 39, 1, 1}}},
        // Runs of a row join while the area stays dense enough.
        AreaCase{"NearInARowJoin", {{2, 10}, {4, 10}}, {{2, 10, 3, 1}}},
        AreaCase{"FarInARowApart", {{0, 0}, {15, 0}}, {{0, 0, 1, 1}, {15, 0, 1, 1}}},
        AreaCase{"ALineDown", {{5, 3}, {5, 4}, {5, 5}, {5, 6}}, {{5, 3, 1, 4}}},
        AreaCase{"ABlock", {{1, 1}, {2, 1}, {1, 2}, {2, 2}}, {{1, 1, 2, 2}}},
        // A diagonal: three rows share an area a third changed, a fourth
        // would make it a quarter.
        AreaCase{"ADiagonal", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0, 3, 3}, {3, 3, 1, 1}}},
        AreaCase{"RowsApart", {{2, 10}, {2, 12}}, {{2, 10, 1, 1}, {2, 12, 1, 1}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Scattered changes of every density in a few regions: each changed pixel
// lies in an area, and the areas add up to at most three times the pixels
// that changed.
TEST(ChangedAreas, EveryChangeInAreasOfAtMostThreeTimesItsSize) {
  constexpr int width = 64;
  constexpr int height = 48;
  const std::vector<FrameRect> regions = {{4, 0, 50, 16}, {0, 16, 64, 16}, {10, 40, 20, 8}};
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int picture = 0; picture < 200; ++picture) {
    const std::vector<std::uint8_t> before(width * height, 7);
    std::vector<std::uint8_t> now = before;
    const std::uint32_t density = 1 + picture % 20;  // in 20ths
    for (const FrameRect& region : regions) {
      for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) {
          if (next() % 20 < density) now[static_cast<std::size_t>(y * width + x)] = 1;
        }
      }
    }
    const Areas areas = changed_areas<std::uint8_t>(before, now, width, regions);
    std::vector<int> covered(width * height, 0);
    long area_total = 0;
    for (const FrameRect& area : areas) {
      area_total += static_cast<long>(area.width) * area.height;
      for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
          ASSERT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << "picture " << picture;
          const auto i = static_cast<std::size_t>(y * width + x);
          if (now[i] != before[i]) ++covered[i];
        }
      }
    }
    long changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] == before[i]) continue;
      ++changed;
      ASSERT_GE(covered[i], 1) << "picture " << picture << ", pixel " << i;
    }
    EXPECT_LE(area_total, area_per_changed_element * changed) << "picture " << picture;
  }
}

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

  // Only the pixels that changed: drawn far apart, they are areas of their
  // own, even within one band of marks.
  screen.plot({10, 20}, 4);
  screen.plot({600, 470}, 4);
  screen.plot({598, 466}, 4);
  screen.poll_key();
  ASSERT_EQ(host.presents.size(), 2u);
  EXPECT_EQ(host.presents[1], (Areas{{10, 20, 1, 1}, {598, 466, 1, 1}, {600, 470, 1, 1}}));

  // Drawn again in the same colours, they have not changed.
  screen.plot({10, 20}, 4);
  screen.plot({600, 470}, 4);
  screen.poll_key();
  EXPECT_EQ(host.presents.size(), 2u);

  // A fill reports its box, clipped to the viewport.
  screen.set_viewport(100, 100, 199, 149);
  screen.fill_box({-5, 10}, {30, 500}, 2);
  screen.poll_key();
  ASSERT_EQ(host.presents.size(), 3u);
  EXPECT_EQ(host.presents[2], (Areas{{100, 110, 31, 40}}));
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
