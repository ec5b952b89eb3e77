/*
 * Makes a Frame of colour numbers, one byte per pixel, from what the screen holds. In text mode
 * frame_of has the cells drawn through the font; otherwise it copies the pixel plane. Either way
 * the frame owns its pixels, so later changes to the screen leave it as it was.
 */
#include "output/frame.h"

#include "display/font.h"

namespace vizer {

Frame render_text_cells(std::span<const TextCell> cells) {
  constexpr int width = Screen::columns * Screen::cell_width;
  constexpr int height = Screen::text_rows * Screen::cell_height;
  Frame frame{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
  for (int row = 0; row < Screen::text_rows; ++row) {
    for (int column = 0; column < Screen::columns; ++column) {
      const TextCell& cell = cells[static_cast<std::size_t>(row * Screen::columns + column)];
      const auto foreground = static_cast<std::uint8_t>(cell.attribute & 0x0F);
      const auto background = static_cast<std::uint8_t>((cell.attribute >> 4) & 0x07);
      const auto& glyph = cp437_font[cell.character];
      for (int y = 0; y < Screen::cell_height; ++y) {
        const int bits = glyph[static_cast<std::size_t>(y)];
        // Where line y of this cell starts: row 1, column 2, y 3 is (16 + 3) * 640 + 16 = 12176.
        std::uint8_t* out = &frame.pixels[static_cast<std::size_t>(
            (row * Screen::cell_height + y) * width + column * Screen::cell_width)];
        for (int x = 0; x < Screen::cell_width; ++x) {
          // The glyph's highest bit is its leftmost pixel.
          out[x] = (bits & (0x80 >> x)) != 0 ? foreground : background;
        }
      }
    }
  }
  return frame;
}

Frame frame_of(const Screen& screen) {
  if (screen.mode() == Mode::text) return render_text_cells(screen.text_cells());
  const auto pixels = screen.pixels();
  return Frame{Screen::width, Screen::height, {pixels.begin(), pixels.end()}};
}

}  // namespace vizer
