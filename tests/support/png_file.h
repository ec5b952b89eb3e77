/*
 * Decodes a picture with libpng into one byte per pixel, stored row after row from the top. The
 * result comes back by value, and its ok flag is set only once the whole image has been read, so
 * callers test it first.
 */
#pragma once
// Reads back an indexed PNG as written by the replay tool: its size, its
// palette and its raw pixel values (palette indices).

#include <png.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace vizer::testing {

struct PngFile {
  bool ok = false;
  int width = 0;
  int height = 0;
  int colour_type = -1;
  std::vector<std::array<int, 3>> palette;
  std::vector<std::uint8_t> pixels;

  // With a width of 640, pixel (3,2) is at index 2 * 640 + 3 = 1283. The coordinates are not
  // checked.
  int pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline PngFile read_png_file(const std::string& path) {
  PngFile result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return result;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  // A libpng error jumps back here with a nonzero value, which skips the block, leaves ok false
  // and still reaches the clean-up below.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_read_info(png, info);
    result.width = static_cast<int>(png_get_image_width(png, info));
    result.height = static_cast<int>(png_get_image_height(png, info));
    result.colour_type = png_get_color_type(png, info);
    png_colorp colours = nullptr;
    int count = 0;
    // The colours belong to libpng's structures, so they are copied before those are destroyed.
    if (png_get_PLTE(png, info, &colours, &count) != 0) {
      for (int i = 0; i < count; ++i) {
        result.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
      }
    }
    png_set_packing(png);  // one byte per pixel, whatever the bit depth
    // Sized before the row pointers are taken, since a later resize could move the bytes they
    // point to.
    result.pixels.resize(static_cast<std::size_t>(result.width * result.height));
    for (int y = 0; y < result.height; ++y) {
      rows.push_back(&result.pixels[static_cast<std::size_t>(y * result.width)]);
    }
    png_read_image(png, rows.data());
    result.ok = true;
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return result;
}

}  // namespace vizer::testing
