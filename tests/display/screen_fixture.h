#pragma once
// A Screen in graphics mode whose failures are collected instead of ending
// the test, with small helpers to look at its pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/font.h"
#include "display/screen.h"
#include "support/native_file_system.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace vizer::testing {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    screen.set_mode(Mode::graphics);
    screen.set_failure_trap([this](int number) { failures.push_back(number); });
  }

  static Point at(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

  int count(int colour) const {
    int n = 0;
    for (std::uint8_t p : screen.pixels()) n += p == colour;
    return n;
  }

  // Pixels of `colour` in the screen rectangle x1..x2 x y1..y2.
  int count_in(int colour, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += screen.pixel(x, y) == colour;
    }
    return n;
  }

  // True when text cell (row, column) shows `character` in `colour` on 0.
  bool cell_shows(int row, int column, std::uint8_t character, int colour) const {
    const auto& glyph = cp437_font[character];
    for (int dy = 0; dy < Screen::cell_height; ++dy) {
      for (int dx = 0; dx < Screen::cell_width; ++dx) {
        const bool ink = (glyph[static_cast<std::size_t>(dy)] >> (7 - dx) & 1) != 0;
        const int x = (column - 1) * Screen::cell_width + dx;
        const int y = (row - 1) * Screen::cell_height + dy;
        if (screen.pixel(x, y) != (ink ? colour : 0)) return false;
      }
    }
    return true;
  }

  ScriptedHost host;
  TempDir dir;
  NativeFileSystem files{dir.path().string()};
  Screen screen{host, files};
  std::vector<int> failures;
};

}  // namespace vizer::testing
