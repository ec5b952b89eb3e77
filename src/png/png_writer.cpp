/*
 * Turns a frame into an indexed PNG through libpng's simplified API, either into a stdio stream or
 * into a string. Both ways build the same palette and image header first, then pass the frame's
 * pixels as they are, one byte each. The stream version reports failure by its return value; the
 * path version opens the file, delegates to it and throws what it returns.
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

namespace {

// Lays the palette out as libpng reads it, three bytes an entry in the order red, green, blue:
// colour 2 fills bytes 6 to 8.
std::array<png_byte, 3 * pc_palette.size()> colour_map() {
  std::array<png_byte, 3 * pc_palette.size()> map{};
  for (std::size_t i = 0; i < pc_palette.size(); ++i) {
    map[3 * i] = pc_palette[i].r;
    map[3 * i + 1] = pc_palette[i].g;
    map[3 * i + 2] = pc_palette[i].b;
  }
  return map;
}

png_image image_of(const Frame& frame) {
  png_image image;
  // Zeroing also clears the opaque pointer, which libpng requires to be null before a write.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = pc_palette.size();
  return image;
}

}  // namespace

void write_png(const std::string& path, const Frame& frame) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // When the open fails there is no stream to close; otherwise the overload called here closes it,
  // so this function never does.
  const std::optional<std::string> reason =
      file == nullptr ? std::optional<std::string>(std::strerror(errno)) : write_png(file, frame);
  if (reason) throw std::runtime_error("cannot write " + path + ": " + *reason);
}

std::optional<std::string> write_png(std::FILE* file, const Frame& frame) {
  const auto colours = colour_map();
  png_image image = image_of(frame);
  const bool written = png_image_write_to_stdio(&image, file, 0, frame.pixels.data(), frame.width,
                                                colours.data()) != 0;
  // Buffered bytes may reach the disk only at the close, so a full disk can show up here after a
  // successful write.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    // If libpng succeeded, the close failed and errno says why; otherwise the reason is libpng's
    // own message.
    std::string reason = written ? std::strerror(errno) : image.message;
    png_image_free(&image);
    return reason;
  }
  return std::nullopt;
}

std::string png_bytes(const Frame& frame) {
  const auto colours = colour_map();
  png_image image = image_of(frame);
  png_alloc_size_t size = 0;
  std::string bytes;
  // The first call measures, the second writes.
  for (int pass = 0; pass < 2; ++pass) {
    if (png_image_write_to_memory(&image, pass == 0 ? nullptr : bytes.data(), &size, 0,
                                  frame.pixels.data(), frame.width, colours.data()) == 0) {
      std::string reason = image.message;
      png_image_free(&image);
      throw std::runtime_error(reason);
    }
    // After the first pass this makes the room that the second writes into; after the second it
    // fits the length to the size libpng reported.
    bytes.resize(size);
  }
  return bytes;
}

}  // namespace vizer
