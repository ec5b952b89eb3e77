#include "window/frame_drawing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "output/palette.h"

namespace vizer {
namespace {

constexpr std::array<std::uint32_t, 16> argb_palette = packed_palette([](const Rgb& colour) {
  return 0xFF000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
});

// The first output position whose nearest source position (output * source
// / extent, rounded down) is at least `source`.
int first_output_of(int source, int source_extent, int output_extent) {
  return (source * output_extent + source_extent - 1) / source_extent;
}

}  // namespace

SDL_Rect frame_placement(int frame_w, int frame_h, int out_w, int out_h) {
  const int factor = std::min(out_w / frame_w, out_h / frame_h);
  int w = frame_w * factor;
  int h = frame_h * factor;
  if (factor == 0) {
    // Scale down: the side that fits worse decides.
    if (out_w * frame_h < out_h * frame_w) {
      w = out_w;
      h = out_w * frame_h / frame_w;
    } else {
      h = out_h;
      w = out_h * frame_w / frame_h;
    }
  }
  return SDL_Rect{(out_w - w) / 2, (out_h - h) / 2, w, h};
}

void draw_frame(const Frame& frame, SDL_Surface& target) {
  SDL_FillRect(&target, nullptr, SDL_MapRGB(target.format, 0, 0, 0));
  draw_frame_area(frame, target, FrameRect{0, 0, frame.width, frame.height});
}

SDL_Rect draw_frame_area(const Frame& frame, SDL_Surface& target, const FrameRect& area) {
  if (frame.width == 0 || frame.height == 0) return {};
  const SDL_Rect place = frame_placement(frame.width, frame.height, target.w, target.h);
  if (place.w <= 0 || place.h <= 0) return {};
  const int x_begin = first_output_of(area.x, frame.width, place.w);
  const int x_end = first_output_of(area.x + area.width, frame.width, place.w);
  const int y_begin = first_output_of(area.y, frame.height, place.h);
  const int y_end = first_output_of(area.y + area.height, frame.height, place.h);
  if (x_begin >= x_end || y_begin >= y_end) return {};

  const auto width = static_cast<std::size_t>(x_end - x_begin);
  std::vector<int> source_column(width);
  for (std::size_t i = 0; i < width; ++i) {
    source_column[i] = (x_begin + static_cast<int>(i)) * frame.width / place.w;
  }
  const int bytes_per_pixel = target.format->BytesPerPixel;
  const std::size_t row_bytes = width * static_cast<std::size_t>(bytes_per_pixel);
  auto target_row = [&](int y) {
    return static_cast<std::uint8_t*>(target.pixels) + (place.y + y) * target.pitch +
           (place.x + x_begin) * bytes_per_pixel;
  };

  // 32-bit surfaces, the usual case, take the palette in their own format
  // directly; others go through ARGB8888 and SDL's conversion, row by row.
  std::array<std::uint32_t, 16> native{};
  const bool direct = bytes_per_pixel == 4;
  if (direct) {
    for (std::size_t i = 0; i < native.size(); ++i) {
      native[i] = SDL_MapRGB(target.format, pc_palette[i].r, pc_palette[i].g, pc_palette[i].b);
    }
  }
  std::vector<std::uint32_t> argb_row(direct ? 0 : width);

  int drawn_row = -1;
  for (int y = y_begin; y < y_end; ++y) {
    const int source_row = y * frame.height / place.h;
    if (source_row == drawn_row) {
      // Each frame row is drawn once, then copied down for the rest of its band.
      std::memcpy(target_row(y), target_row(y - 1), row_bytes);
      continue;
    }
    const std::uint8_t* source =
        &frame.pixels[static_cast<std::size_t>(source_row) * static_cast<std::size_t>(frame.width)];
    if (direct) {
      auto* out = reinterpret_cast<std::uint32_t*>(target_row(y));
      for (std::size_t i = 0; i < width; ++i) out[i] = native[source[source_column[i]] & 15];
    } else {
      for (std::size_t i = 0; i < width; ++i) {
        argb_row[i] = argb_palette[source[source_column[i]] & 15];
      }
      SDL_ConvertPixels(static_cast<int>(width), 1, SDL_PIXELFORMAT_ARGB8888, argb_row.data(),
                        static_cast<int>(width) * 4, target.format->format, target_row(y),
                        target.pitch);
    }
    drawn_row = source_row;
  }
  return SDL_Rect{place.x + x_begin, place.y + y_begin, x_end - x_begin, y_end - y_begin};
}

}  // namespace vizer
