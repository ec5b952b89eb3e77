#pragma once
// Where a picture changed: the host is told only these areas, so that a key,
// which changes a few hundred pixels, costs a few hundred pixels to show.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "display/host.h"

namespace vizer {

namespace changed_areas_detail {

// The first index where two rows differ (they must differ somewhere); bytes
// are compared eight at a time.
template <class Element>
int first_difference(std::span<const Element> a, std::span<const Element> b) {
  std::size_t i = 0;
  if constexpr (std::is_same_v<Element, std::uint8_t>) {
    for (; i + 8 <= a.size(); i += 8) {
      std::uint64_t x = 0;
      std::uint64_t y = 0;
      std::memcpy(&x, a.data() + i, 8);
      std::memcpy(&y, b.data() + i, 8);
      if (x != y) break;
    }
  }
  while (a[i] == b[i]) ++i;
  return static_cast<int>(i);
}

// The last index where two rows differ (they must differ somewhere).
template <class Element>
int last_difference(std::span<const Element> a, std::span<const Element> b) {
  std::size_t end = a.size();
  if constexpr (std::is_same_v<Element, std::uint8_t>) {
    for (; end >= 8; end -= 8) {
      std::uint64_t x = 0;
      std::uint64_t y = 0;
      std::memcpy(&x, a.data() + end - 8, 8);
      std::memcpy(&y, b.data() + end - 8, 8);
      if (x != y) break;
    }
  }
  while (a[end - 1] == b[end - 1]) --end;
  return static_cast<int>(end) - 1;
}

}  // namespace changed_areas_detail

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
    const int left = changed_areas_detail::first_difference(old_row, new_row);
    const int right = changed_areas_detail::last_difference(old_row, new_row);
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
