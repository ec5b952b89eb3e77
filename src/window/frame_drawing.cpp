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

// The pixels of one target row, written as the surface wants them: 32-bit
// surfaces take packed pixels directly, others through ARGB8888 and SDL's
// conversion.
class RowWriter {
 public:
  explicit RowWriter(const SDL_PixelFormat& format) : format_(format) {
    for (std::size_t i = 0; i < native_.size(); ++i) {
      native_[i] = pack(pc_palette[i].r, pc_palette[i].g, pc_palette[i].b);
    }
  }
  bool direct() const { return format_.BytesPerPixel == 4; }
  // A colour number's pixel.
  std::uint32_t colour(int number) const { return native_[static_cast<std::size_t>(number & 15)]; }
  std::uint32_t pack(unsigned r, unsigned g, unsigned b) const {
    if (!direct()) return 0xFF000000u | r << 16 | g << 8 | b;
    return (r >> format_.Rloss) << format_.Rshift | (g >> format_.Gloss) << format_.Gshift |
           (b >> format_.Bloss) << format_.Bshift | format_.Amask;
  }
  // Puts a row of pixels made by colour() and pack() into the surface.
  void write(const std::uint32_t* row, int width, void* out) const {
    if (direct()) {
      std::memcpy(out, row, static_cast<std::size_t>(width) * 4);
    } else {
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_ARGB8888, row, width * 4, format_.format, out,
                        width * format_.BytesPerPixel);
    }
  }

 private:
  const SDL_PixelFormat& format_;
  std::array<std::uint32_t, 16> native_{};
};

// a and b mixed, `weight` 256ths of b.
constexpr unsigned mix(unsigned a, unsigned b, int weight) {
  return a * static_cast<unsigned>(256 - weight) + b * static_cast<unsigned>(weight);
}

// The first sample whose `member` is at least `value`; samples are in order.
int first_sample_from(const std::vector<SharpSample>& samples, int SharpSample::*member,
                      int value) {
  const auto at = std::partition_point(samples.begin(), samples.end(),
                                       [&](const SharpSample& s) { return s.*member < value; });
  return static_cast<int>(at - samples.begin());
}

}  // namespace

std::vector<SharpSample> sharp_samples(int source, int output) {
  std::vector<SharpSample> samples(static_cast<std::size_t>(std::max(output, 0)));
  if (source <= 0 || output <= 0) return samples;
  const long factor = std::max(1, output / source);
  const long enlarged = source * factor;
  // An output pixel's centre, (x + 1/2) enlarged / output, is the point
  // between enlarged pixels i and i + 1 that lies (num / den - i) of the way:
  // worked out in whole numbers, so that a whole factor gives whole pixels.
  const long den = 2L * output;
  for (int x = 0; x < output; ++x) {
    const long num = (2L * x + 1) * enlarged - output;
    SharpSample& sample = samples[static_cast<std::size_t>(x)];
    long i = 0;
    long weight = 0;
    if (num > 0) {
      i = num / den;
      weight = ((num % den) * 256 + den / 2) / den;
    }
    if (weight == 256) {
      ++i;
      weight = 0;
    }
    if (i >= enlarged - 1) {
      i = enlarged - 1;
      weight = 0;
    }
    sample.first = static_cast<int>(i / factor);
    sample.second = static_cast<int>((weight == 0 ? i : i + 1) / factor);
    sample.weight = sample.first == sample.second ? 0 : static_cast<int>(weight);
  }
  return samples;
}

void FrameDrawer::fit(const Frame& frame, const SDL_Surface& target) {
  if (frame.width == frame_w_ && frame.height == frame_h_ && target.w == target_w_ &&
      target.h == target_h_) {
    return;
  }
  frame_w_ = frame.width;
  frame_h_ = frame.height;
  target_w_ = target.w;
  target_h_ = target.h;
  place_ = frame_placement(frame.width, frame.height, target.w, target.h, Scaling::sharp);
  columns_ = sharp_samples(frame.width, place_.w);
  rows_ = sharp_samples(frame.height, place_.h);
}

void FrameDrawer::draw(const Frame& frame, SDL_Surface& target) {
  if (scaling_ == Scaling::integer) {
    draw_frame(frame, target);
    return;
  }
  SDL_FillRect(&target, nullptr, SDL_MapRGB(target.format, 0, 0, 0));
  draw_area(frame, target, FrameRect{0, 0, frame.width, frame.height});
}

SDL_Rect FrameDrawer::draw_area(const Frame& frame, SDL_Surface& target, const FrameRect& area) {
  if (scaling_ == Scaling::integer) return draw_frame_area(frame, target, area);
  if (frame.width == 0 || frame.height == 0) return {};
  fit(frame, target);
  return draw_sharp_area(frame, target, area);
}

SDL_Rect FrameDrawer::draw_sharp_area(const Frame& frame, SDL_Surface& target,
                                      const FrameRect& area) const {
  // The output columns and rows that take a frame pixel of the area, as the
  // first or the second of their samples.
  const int x_begin = first_sample_from(columns_, &SharpSample::second, area.x);
  const int x_end = first_sample_from(columns_, &SharpSample::first, area.x + area.width);
  const int y_begin = first_sample_from(rows_, &SharpSample::second, area.y);
  const int y_end = first_sample_from(rows_, &SharpSample::first, area.y + area.height);
  if (x_begin >= x_end || y_begin >= y_end) return {};

  const RowWriter writer(*target.format);
  const int width = x_end - x_begin;
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
  const int bytes_per_pixel = target.format->BytesPerPixel;
  auto target_row = [&](int y) {
    return static_cast<std::uint8_t*>(target.pixels) + (place_.y + y) * target.pitch +
           (place_.x + x_begin) * bytes_per_pixel;
  };
  const auto source_row = [&](int y) {
    return &frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)];
  };
  for (int y = y_begin; y < y_end; ++y) {
    const SharpSample& down = rows_[static_cast<std::size_t>(y)];
    if (y > y_begin && down == rows_[static_cast<std::size_t>(y - 1)]) {
      // The same mix as the row above: copied down.
      std::memcpy(target_row(y), target_row(y - 1),
                  static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes_per_pixel));
      continue;
    }
    const std::uint8_t* upper = source_row(down.first);
    const std::uint8_t* lower = source_row(down.second);
    for (int i = 0; i < width; ++i) {
      const SharpSample& across = columns_[static_cast<std::size_t>(x_begin + i)];
      const int a = upper[across.first] & 15;
      const int b = upper[across.second] & 15;
      const int c = lower[across.first] & 15;
      const int d = lower[across.second] & 15;
      if (a == b && a == c && a == d) {
        row[static_cast<std::size_t>(i)] = writer.colour(a);
        continue;
      }
      const auto channel = [&](std::uint8_t Rgb::*part) {
        const auto of = [&](int n) {
          return unsigned{pc_palette[static_cast<std::size_t>(n)].*part};
        };
        const unsigned top = mix(of(a), of(b), across.weight);
        const unsigned bottom = mix(of(c), of(d), across.weight);
        return (top * static_cast<unsigned>(256 - down.weight) +
                bottom * static_cast<unsigned>(down.weight) + 32768u) >>
               16;
      };
      row[static_cast<std::size_t>(i)] =
          writer.pack(channel(&Rgb::r), channel(&Rgb::g), channel(&Rgb::b));
    }
    writer.write(row.data(), width, target_row(y));
  }
  return SDL_Rect{place_.x + x_begin, place_.y + y_begin, width, y_end - y_begin};
}

SDL_Rect frame_placement(int frame_w, int frame_h, int out_w, int out_h, Scaling scaling) {
  if (scaling == Scaling::sharp) {
    // The largest 4:3 rectangle that fits: the side that fits worse decides.
    int w = out_w;
    int h = out_w * 3 / 4;
    if (h > out_h) {
      h = out_h;
      w = out_h * 4 / 3;
    }
    return SDL_Rect{(out_w - w) / 2, (out_h - h) / 2, w, h};
  }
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
  const SDL_Rect place =
      frame_placement(frame.width, frame.height, target.w, target.h, Scaling::integer);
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
