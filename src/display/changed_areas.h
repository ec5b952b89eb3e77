#pragma once
// Where a picture changed: the host is told only these areas, so that a key,
// which changes a few dozen pixels, costs a few dozen pixels to show. The
// pixel plane compares what its drawing marked with the picture last
// presented (a clue box printed again with the same text changes nothing);
// the text screen's cells are few enough to compare them all.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "host/host.h"

namespace vizer {

// An area may be at most this many times the elements that changed in it:
// changes close together share one area, since every area costs a request
// to the display however small it is, but never so large that mostly
// unchanged pixels are sent. (At 2, a clue key's 427 changed pixels took 30
// areas; at 3 they take 7.)
inline constexpr long area_per_changed_element = 3;

namespace changed_areas_detail {

// Changed elements side by side in one row: columns left..right-1.
struct Run {
  int left;
  int right;
  long changed;
};

// An area being built, row by row, and the last row it took.
struct Growing {
  FrameRect area;
  long changed;
  int last_row;
};

inline bool may_cover(long area, long changed) {
  return area <= area_per_changed_element * changed;
}

// The first of columns from..to-1 where the rows differ, or `to`. Pixels are
// compared eight at a time: a key changes few of the pixels it marked.
template <class Element>
int first_difference(const Element* a, const Element* b, int from, int to) {
  if constexpr (std::is_same_v<Element, std::uint8_t>) {
    for (; from + 8 <= to; from += 8) {
      std::uint64_t word_a = 0;
      std::uint64_t word_b = 0;
      std::memcpy(&word_a, a + from, 8);
      std::memcpy(&word_b, b + from, 8);
      if (word_a == word_b) continue;
      const std::uint64_t differ = word_a ^ word_b;
      return from + (std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                : std::countl_zero(differ)) /
                        8;
    }
  }
  while (from < to && a[from] == b[from]) ++from;
  return from;
}

}  // namespace changed_areas_detail

// The areas where `now` differs from `before`, two pictures of `width`
// elements a row stored row by row, looked for only in `regions`: they must
// come in order from the top, none sharing a row with another. Every
// element that differs lies in an area (areas may overlap a little), and
// their sizes add up to at most area_per_changed_element times the elements
// that differ.
template <class Element>
std::vector<FrameRect> changed_areas(std::span<const Element> before, std::span<const Element> now,
                                     int width, std::span<const FrameRect> regions) {
  using namespace changed_areas_detail;
  std::vector<FrameRect> areas;
  std::vector<Growing> growing;
  std::vector<Run> runs;
  for (const FrameRect& region : regions) {
    for (int y = region.y; y < region.y + region.height; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
      const Element* old_row = before.data() + row;
      const Element* new_row = now.data() + row;
      // The changed runs of the row, neighbours joined while dense enough;
      // most rows marked have none, and one comparison tells.
      runs.clear();
      const int end = region.x + region.width;
      const bool unchanged = std::equal(old_row + region.x, old_row + end, new_row + region.x);
      for (int x = unchanged ? end : first_difference(old_row, new_row, region.x, end); x < end;
           x = first_difference(old_row, new_row, x, end)) {
        const int left = x;
        while (x < end && !(old_row[x] == new_row[x])) ++x;
        const Run run{left, x, x - left};
        if (!runs.empty() &&
            may_cover(run.right - runs.back().left, runs.back().changed + run.changed)) {
          runs.back().right = run.right;
          runs.back().changed += run.changed;
        } else {
          runs.push_back(run);
        }
      }
      // Areas that the row above did not reach are done.
      std::erase_if(growing, [&](const Growing& g) {
        if (g.last_row >= y - 1) return false;
        areas.push_back(g.area);
        return true;
      });
      // Each run joins an area growing down to it, when the area stays dense
      // enough; else it starts one of its own.
      for (const Run& run : runs) {
        Growing* joined = nullptr;
        for (Growing& g : growing) {
          const int left = std::min(g.area.x, run.left);
          const int right = std::max(g.area.x + g.area.width, run.right);
          const long area = static_cast<long>(right - left) * (y + 1 - g.area.y);
          if (may_cover(area, g.changed + run.changed)) {
            g.area = FrameRect{left, g.area.y, right - left, y + 1 - g.area.y};
            g.changed += run.changed;
            g.last_row = y;
            joined = &g;
            break;
          }
        }
        if (joined == nullptr) {
          growing.push_back({FrameRect{run.left, y, run.right - run.left, 1}, run.changed, y});
        }
      }
    }
  }
  for (const Growing& g : growing) areas.push_back(g.area);
  return areas;
}

// The same over the whole of two pictures of width x height elements.
template <class Element>
std::vector<FrameRect> changed_areas(std::span<const Element> before, std::span<const Element> now,
                                     int width, int height) {
  const FrameRect whole{0, 0, width, height};
  return changed_areas(before, now, width, std::span<const FrameRect>(&whole, 1));
}

}  // namespace vizer
