#pragma once
// Where a picture changed: the host is told only these areas, so that a key,
// which changes a few hundred pixels, costs a few hundred pixels to show. The
// pixel plane reports the areas its drawing marked; the text screen's cells
// are few enough to compare with the ones last presented.

#include <algorithm>
#include <span>
#include <vector>

#include "host/host.h"

namespace vizer {

// Rows this close together share one rectangle: fewer, slightly larger
// rectangles cost less to send than many thin ones.
inline constexpr int changed_rows_joined = 8;

// The areas where `now` differs from `before`, two pictures of width x height
// elements stored row by row: bands of changed rows, each from its leftmost
// to its rightmost change.
template <class Element>
std::vector<FrameRect> changed_areas(std::span<const Element> before, std::span<const Element> now,
                                     int width, int height) {
  std::vector<FrameRect> areas;
  const auto row_of = [width](std::span<const Element> picture, int y) {
    return picture.subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                           static_cast<std::size_t>(width));
  };
  int last_changed_row = -changed_rows_joined - 1;
  for (int y = 0; y < height; ++y) {
    const auto old_row = row_of(before, y);
    const auto new_row = row_of(now, y);
    if (std::equal(old_row.begin(), old_row.end(), new_row.begin())) continue;
    int left = 0;
    while (old_row[static_cast<std::size_t>(left)] == new_row[static_cast<std::size_t>(left)]) {
      ++left;
    }
    int right = width - 1;
    while (old_row[static_cast<std::size_t>(right)] == new_row[static_cast<std::size_t>(right)]) {
      --right;
    }
    if (!areas.empty() && y - last_changed_row <= changed_rows_joined) {
      FrameRect& area = areas.back();
      const int area_right = std::max(area.x + area.width, right + 1);
      area.x = std::min(area.x, left);
      area.width = area_right - area.x;
      area.height = y + 1 - area.y;
    } else {
      areas.push_back(FrameRect{left, y, right + 1 - left, 1});
    }
    last_changed_row = y;
  }
  return areas;
}

}  // namespace vizer
