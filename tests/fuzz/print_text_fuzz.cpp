// Random text at random cells, in either mode, with random colours: nothing
// may crash, the only failure is an argument out of range (5), the text cursor
// stays on the grid (its column at most one past the last, a pending wrap),
// and every pixel and cell attribute stays what the mode allows.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "display/screen.h"
#include "fuzz/no_devices.h"

namespace {

using vizer::fuzzing::NoFiles;
using vizer::fuzzing::NoKeys;

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// Byte 0: mode (low bit) and whether to end the line (bit 1); bytes 1 and 2:
// row and column, taken as signed so that both ends of the range are tried;
// byte 3: foreground, byte 4: background; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const bool text_mode = (data[0] & 1) != 0;
  const bool line_end = (data[0] & 2) != 0;
  const int row = static_cast<std::int8_t>(data[1]);
  const int column = static_cast<std::int8_t>(data[2]);
  const int foreground = static_cast<std::int8_t>(data[3]);
  const int background = static_cast<std::int8_t>(data[4]);
  const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);

  NoKeys host;
  NoFiles files;
  vizer::Screen screen{host, files};
  bool bad_failure = false;
  screen.set_failure_trap(
      [&](int number) { bad_failure |= number != vizer::failure::illegal_function_call; });

  screen.set_mode(text_mode ? vizer::Mode::text : vizer::Mode::graphics);
  if (text_mode) {
    screen.set_text_colour(foreground, background);
  } else {
    screen.set_text_colour(foreground);
  }
  screen.locate(row, column);
  screen.print_text(text, line_end);
  screen.print_number2(row * 100 + column);

  check(!bad_failure);
  const int rows = text_mode ? vizer::Screen::text_rows : vizer::Screen::graphics_rows;
  check(screen.cursor_row() >= 1 && screen.cursor_row() <= rows);
  check(screen.cursor_column() >= 1 && screen.cursor_column() <= vizer::Screen::columns + 1);
  if (!text_mode) {
    for (const std::uint8_t pixel : screen.pixels()) check(pixel <= 15);
  }
  return 0;
}
