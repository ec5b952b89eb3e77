/*
 * Writes a frame as a colour-mapped PNG through libpng's simplified interface. The path overload
 * opens the file, lets the other do the work, and turns a returned reason into an exception.
 */
#include "png/png_writer.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "output/palette.h"

namespace vizer {

void write_png(const std::string& path, const Frame& frame) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const std::optional<std::string> reason =
      file == nullptr ? std::optional<std::string>(std::strerror(errno)) : write_png(file, frame);
  if (reason) throw std::runtime_error("cannot write " + path + ": " + *reason);
}

std::optional<std::string> write_png(std::FILE* file, const Frame& frame) {
  // Three bytes a colour, in the order red, green, blue: colour 2 fills bytes 6 to 8.
  std::array<png_byte, 3 * pc_palette.size()> colour_map{};
  for (std::size_t i = 0; i < pc_palette.size(); ++i) {
    colour_map[3 * i] = pc_palette[i].r;
    colour_map[3 * i + 1] = pc_palette[i].g;
    colour_map[3 * i + 2] = pc_palette[i].b;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = pc_palette.size();
  // A pixel is one byte, so the row stride equals the width.
  const bool written = png_image_write_to_stdio(&image, file, 0, frame.pixels.data(), frame.width,
                                                colour_map.data()) != 0;
  // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    // errno tells of the fclose, so it serves only when libpng succeeded; otherwise libpng's own
    // message gives the reason.
    std::string reason = written ? std::strerror(errno) : image.message;
    png_image_free(&image);
    return reason;
  }
  return std::nullopt;
}

}  // namespace vizer
