// Random turtle strings against a fresh screen with a viewport: nothing may
// crash, every failure is a malformed string (5) or a fill out of room (7),
// nothing is drawn outside the viewport, every pixel and the drawing colour
// stay colour numbers, and a string without move letters leaves the pen alone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "display/screen.h"
#include "fuzz/no_devices.h"

namespace {

using vizer::fuzzing::NoFiles;
using vizer::fuzzing::NoKeys;

constexpr int left = 100, top = 80, right = 540, bottom = 400;

bool has_move_letter(std::string_view text) {
  for (char c : text) {
    if (std::string_view("UDLREFGHudlrefgh").find(c) != std::string_view::npos) return true;
  }
  return false;
}

// Every pixel a colour number, and colour 0 outside the viewport. Kept out of
// the instrumentation: it reads every pixel and has nothing to discover.
__attribute__((no_sanitize("coverage", "address", "undefined"))) bool picture_within_viewport(
    std::span<const std::uint8_t> pixels) {
  std::uint8_t inside = 0, outside = 0;
  for (int y = 0; y < vizer::Screen::height; ++y) {
    const std::uint8_t* row = pixels.data() + y * vizer::Screen::width;
    const bool row_inside = y >= top && y <= bottom;
    for (int x = 0; x < vizer::Screen::width; ++x) {
      if (row_inside && x >= left && x <= right) {
        inside |= row[x];
      } else {
        outside |= row[x];
      }
    }
  }
  return (inside & 0xf0) == 0 && outside == 0;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// The first two bytes are the value of the variable "v"; the rest is the string.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto v = static_cast<std::int16_t>(data[0] | (data[1] << 8));
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const vizer::TurtleVariable variables[]{{"v", &v}};

  NoKeys host;
  NoFiles files;
  vizer::Screen screen{host, files};
  screen.set_mode(vizer::Mode::graphics);
  bool bad_failure = false;
  screen.set_failure_trap([&](int number) {
    bad_failure |=
        number != vizer::failure::illegal_function_call && number != vizer::failure::out_of_memory;
  });
  screen.set_viewport(left, top, right, bottom);
  const int pen_x = screen.pen_x(), pen_y = screen.pen_y();

  screen.draw_turtle(text, variables);

  check(!bad_failure);
  check(screen.drawing_colour() >= 0 && screen.drawing_colour() <= 15);
  if (!has_move_letter(text)) check(screen.pen_x() == pen_x && screen.pen_y() == pen_y);
  check(picture_within_viewport(screen.pixels()));
  return 0;
}
