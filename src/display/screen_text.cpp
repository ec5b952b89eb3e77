// Screen: the text cursor and text output, in the graphics mode's 80 x 30
// cells of the pixel plane and in the 80 x 25 text mode.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "display/font.h"
#include "display/screen.h"

namespace vizer {

namespace {

constexpr std::uint8_t blink_bit = 0x80;

static_assert(Screen::cell_width == sizeof(std::uint64_t));

constexpr std::uint64_t every_byte = 0x0101010101010101;

// For each byte of glyph bits, eight pixels as they lie in memory: 0xFF where
// the bit is set, 0 elsewhere; bit 7 is the leftmost pixel.
constexpr std::array<std::uint64_t, 256> glyph_row_masks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned pixel = 0; pixel < 8; ++pixel) {
      if ((bits & (0x80u >> pixel)) == 0) continue;
      const unsigned byte = std::endian::native == std::endian::little ? pixel : 7 - pixel;
      masks[bits] |= std::uint64_t{0xFF} << (8 * byte);
    }
  }
  return masks;
}();

}  // namespace

int Screen::last_text_row() const {
  return mode_ == Mode::graphics ? graphics_rows : text_rows;
}

void Screen::next_text_line() {
  cursor_column_ = 1;
  if (cursor_row_ < last_text_row()) {
    ++cursor_row_;
    return;
  }
  // A line end on the last row scrolls everything up one row.
  if (mode_ == Mode::graphics) {
    const auto row_pixels = static_cast<std::ptrdiff_t>(width * cell_height);
    std::copy(pixels_.begin() + row_pixels, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - row_pixels, pixels_.end(), std::uint8_t{0});
    mark_all();
  } else {
    std::copy(cells_.begin() + columns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns, cells_.end(), TextCell{' ', attribute_});
  }
  touch();
}

void Screen::put_character(std::uint8_t character) {
  if (mode_ == Mode::text) {
    cells_[static_cast<std::size_t>((cursor_row_ - 1) * columns + (cursor_column_ - 1))] =
        TextCell{character, attribute_};
  } else {
    // The whole cell is repainted: glyph in the text colour on colour 0, one
    // 8-pixel store per glyph row.
    const auto& glyph = cp437_font[character];
    const std::uint64_t ink = every_byte * static_cast<std::uint8_t>(text_colour_);
    const int top = (cursor_row_ - 1) * cell_height;
    const int left = (cursor_column_ - 1) * cell_width;
    std::uint8_t* out = pixels_.data() + top * width + left;
    for (const std::uint8_t bits : glyph) {
      const std::uint64_t row = glyph_row_masks[bits] & ink;
      std::memcpy(out, &row, sizeof row);
      out += width;
    }
  }
  touch();
}

void Screen::locate(int row, int column) {
  guarded([&] {
    if (row < 1 || row > last_text_row() || column < 1 || column > columns) {
      raise_failure(failure::illegal_function_call);
    }
    cursor_row_ = row;
    cursor_column_ = column;
  });
}

void Screen::set_text_colour(int foreground, std::optional<int> background) {
  guarded([&] {
    if (mode_ == Mode::graphics) {
      if (foreground < 0 || foreground > 15 || background) {
        raise_failure(failure::illegal_function_call);
      }
      foreground_ = foreground;
      text_colour_ = foreground;
      return;
    }
    if (foreground < 0 || foreground > 31 ||
        (background && (*background < 0 || *background > 15))) {
      raise_failure(failure::illegal_function_call);
    }
    const int back = background ? *background % 8 : (attribute_ >> 4) & 7;
    attribute_ =
        static_cast<std::uint8_t>(back * 16 + foreground % 16 + (foreground >= 16 ? blink_bit : 0));
    foreground_ = foreground % 16;
    text_colour_ = attribute_;
  });
}

void Screen::print_text(std::string_view text, bool line_end) {
  guarded([&] {
    const auto cells_left = static_cast<std::size_t>(columns + 1 - cursor_column_);
    if (text.size() > cells_left && cursor_column_ != 1) next_text_line();
    // The cells printed on one row are marked together, not one by one.
    int first_column = cursor_column_;
    const auto mark_printed = [&] {
      if (mode_ == Mode::graphics && cursor_column_ > first_column) {
        const int top = (cursor_row_ - 1) * cell_height;
        mark((first_column - 1) * cell_width, (cursor_column_ - 1) * cell_width - 1, top,
             top + cell_height - 1);
      }
    };
    for (const char ch : text) {
      if (cursor_column_ > columns) {
        mark_printed();
        next_text_line();
        first_column = cursor_column_;
      }
      put_character(static_cast<std::uint8_t>(ch));
      ++cursor_column_;
    }
    mark_printed();
    if (line_end) next_text_line();
  });
}

void Screen::print_number2(int n) {
  // Right-aligned in two columns; a wider number is shown whole after "%".
  std::string digits = std::to_string(n);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), ' ');
  if (digits.size() > 2) digits.insert(0, 1, '%');
  print_text(digits, false);
}

}  // namespace vizer
