#include "window/frame_drawing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "output/palette.h"

namespace vizer {
namespace {

// The first output position whose nearest source position (output * source
// / extent, rounded down) is at least `source`.
int first_output_of(int source, int source_extent, int output_extent) {
  return (source * output_extent + source_extent - 1) / source_extent;
}

// The pixels of target rows, written as the surface wants them: a row is
// made in a buffer of its own, then copied to a 32-bit surface as it is, or
// converted from ARGB8888 by SDL for any other. (Made straight in a 32-bit
// surface, a sharp row takes a fifth longer.)
class RowWriter {
 public:
  RowWriter(const SDL_PixelFormat& format, int width)
      : format_(format), row_(static_cast<std::size_t>(width)) {
    for (std::size_t i = 0; i < native_.size(); ++i) {
      native_[i] = pack(pc_palette[i].r, pc_palette[i].g, pc_palette[i].b);
    }
  }
  // A colour number's pixel.
  std::uint32_t colour(int number) const { return native_[static_cast<std::size_t>(number & 15)]; }
  std::uint32_t pack(unsigned r, unsigned g, unsigned b) const {
    if (!direct()) return 0xFF000000u | r << 16 | g << 8 | b;
    return (r >> format_.Rloss) << format_.Rshift | (g >> format_.Gloss) << format_.Gshift |
           (b >> format_.Bloss) << format_.Bshift | format_.Amask;
  }
  // The row's pixels, made by colour() and pack(), which write(out) puts
  // into the target row at out.
  std::uint32_t* row() { return row_.data(); }
  void write(void* out) const {
    const int width = static_cast<int>(row_.size());
    if (direct()) {
      std::memcpy(out, row_.data(), row_.size() * 4);
    } else {
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_ARGB8888, row_.data(), width * 4, format_.format,
                        out, width * format_.BytesPerPixel);
    }
  }

 private:
  bool direct() const { return format_.BytesPerPixel == 4; }

  const SDL_PixelFormat& format_;
  std::array<std::uint32_t, 16> native_{};
  std::vector<std::uint32_t> row_;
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
  const long factor = whole_factor(source, output);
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
      target.h == target_h_ && scaling_ == fitted_scaling_) {
    return;
  }
  frame_w_ = frame.width;
  frame_h_ = frame.height;
  target_w_ = target.w;
  target_h_ = target.h;
  fitted_scaling_ = scaling_;
  const Placement place = frame_placement(frame.width, frame.height, target.w, target.h, scaling_);
  place_ = SDL_Rect{place.x, place.y, place.w, place.h};
  columns_.clear();
  rows_.clear();
  if (scaling_ == Scaling::sharp) {
    columns_ = sharp_samples(frame.width, place_.w);
    rows_ = sharp_samples(frame.height, place_.h);
  }
}

void FrameDrawer::draw(const Frame& frame, SDL_Surface& target) {
  SDL_FillRect(&target, nullptr, SDL_MapRGB(target.format, 0, 0, 0));
  draw_area(frame, target, FrameRect{0, 0, frame.width, frame.height});
}

SDL_Rect FrameDrawer::draw_area(const Frame& frame, SDL_Surface& target, const FrameRect& area) {
  if (frame.width == 0 || frame.height == 0) return {};
  fit(frame, target);
  if (place_.w <= 0 || place_.h <= 0) return {};
  if (scaling_ == Scaling::integer) return draw_integer_area(frame, target, area);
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

  const int width = x_end - x_begin;
  RowWriter writer(*target.format, width);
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
    std::uint32_t* row = writer.row();
    for (int i = 0; i < width; ++i) {
      const SharpSample& across = columns_[static_cast<std::size_t>(x_begin + i)];
      const int a = upper[across.first] & 15;
      const int b = upper[across.second] & 15;
      const int c = lower[across.first] & 15;
      const int d = lower[across.second] & 15;
      if (a == b && a == c && a == d) {
        row[i] = writer.colour(a);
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
      row[i] = writer.pack(channel(&Rgb::r), channel(&Rgb::g), channel(&Rgb::b));
    }
    writer.write(target_row(y));
  }
  return SDL_Rect{place_.x + x_begin, place_.y + y_begin, width, y_end - y_begin};
}

SDL_Rect FrameDrawer::draw_integer_area(const Frame& frame, SDL_Surface& target,
                                        const FrameRect& area) const {
  const int x_begin = first_output_of(area.x, frame.width, place_.w);
  const int x_end = first_output_of(area.x + area.width, frame.width, place_.w);
  const int y_begin = first_output_of(area.y, frame.height, place_.h);
  const int y_end = first_output_of(area.y + area.height, frame.height, place_.h);
  if (x_begin >= x_end || y_begin >= y_end) return {};

  const int width = x_end - x_begin;
  std::vector<int> source_column(static_cast<std::size_t>(width));
  for (int i = 0; i < width; ++i) {
    source_column[static_cast<std::size_t>(i)] = (x_begin + i) * frame.width / place_.w;
  }
  RowWriter writer(*target.format, width);
  const int bytes_per_pixel = target.format->BytesPerPixel;
  auto target_row = [&](int y) {
    return static_cast<std::uint8_t*>(target.pixels) + (place_.y + y) * target.pitch +
           (place_.x + x_begin) * bytes_per_pixel;
  };
  int drawn_row = -1;
  for (int y = y_begin; y < y_end; ++y) {
    const int source_row = y * frame.height / place_.h;
    if (source_row == drawn_row) {
      // Each frame row is drawn once, then copied down for the rest of its band.
      std::memcpy(target_row(y), target_row(y - 1),
                  static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes_per_pixel));
      continue;
    }
    const std::uint8_t* source =
        &frame.pixels[static_cast<std::size_t>(source_row) * static_cast<std::size_t>(frame.width)];
    std::uint32_t* row = writer.row();
    for (int i = 0; i < width; ++i) {
      row[i] = writer.colour(source[source_column[static_cast<std::size_t>(i)]]);
    }
    writer.write(target_row(y));
    drawn_row = source_row;
  }
  return SDL_Rect{place_.x + x_begin, place_.y + y_begin, width, y_end - y_begin};
}

}  // namespace vizer
