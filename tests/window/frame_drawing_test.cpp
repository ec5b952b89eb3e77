/*
 * Checks how FrameDrawer puts a frame of palette indexes onto an SDL surface, in both the integer
 * and the sharp scaling. The tests draw made-up block patterns into memory surfaces, so no window
 * is needed, then read the pixels back and compare them with colours worked out from the pattern,
 * or with a second drawing. Target surfaces are first filled with the byte 0xAB, so that a pixel
 * the drawer leaves out shows up as wrong. The sample table behind the sharp scaling is also
 * tested by itself, through sharp_samples.
 */
#include "window/frame_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>

#include "output/palette.h"

namespace vizer {
namespace {

// Blocks of block x block pixels, each a different colour from its right and
// lower neighbours, so a sample taken from the wrong block shows.
int block_colour(int block_x, int block_y) {
  // A step right adds 7 and a step down adds 3, neither a multiple of 16, so neighbours differ.
  // Block (2, 1) gives 17 % 16 = 1, its right neighbour 24 % 16 = 8 and its lower one 20 % 16 = 4.
  return (block_x * 7 + block_y * 3) % 16;
}

Frame patterned_frame(int width, int height, int block) {
  Frame frame{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      frame.pixels[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>(block_colour(x / block, y / block));
    }
  }
  return frame;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives the raw pixel value in the surface's own format, for comparing with what SDL_MapRGB
// returns. Rows are stepped by pitch, not by width, because SDL may pad them. Only 2-byte and
// 4-byte pixels are handled: a 3-byte format would be read as 4 bytes.
std::uint32_t pixel_at(const SDL_Surface& surface, int x, int y) {
  const auto* at = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch +
                   x * surface.format->BytesPerPixel;
  if (surface.format->BytesPerPixel == 2) {
    std::uint16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  std::uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// The palette colour as the surface's format stores it, so an expected value matches pixel_at bit
// for bit, even where the format drops low bits.
std::uint32_t mapped(const SDL_Surface& surface, int colour) {
  const Rgb& rgb = pc_palette[static_cast<std::size_t>(colour)];
  return SDL_MapRGB(surface.format, rgb.r, rgb.g, rgb.b);
}

struct DrawingCase {
  const char* name;
  int frame_w, frame_h, out_w, out_h;
  Uint32 format;
  int block;   // the frame's pattern in blocks of this many pixels a side
  int factor;  // output pixels a side for each block
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the bytes of the struct.
void PrintTo(const DrawingCase& c, std::ostream* out) {
  *out << c.name;
}

class FrameDrawing : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(FrameDrawing, FramePixelsInPlaceOnBlack) {
  const DrawingCase& c = GetParam();
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, c.out_w, c.out_h, 0, c.format),
                    &SDL_FreeSurface);
  ASSERT_NE(target, nullptr) << SDL_GetError();
  // Whatever was shown before must not survive in the bars.
  std::memset(target->pixels, 0xAB, static_cast<std::size_t>(target->pitch * target->h));
  const Frame frame = patterned_frame(c.frame_w, c.frame_h, c.block);

  FrameDrawer(Scaling::integer).draw(frame, *target);

  const Placement place = frame_placement(c.frame_w, c.frame_h, c.out_w, c.out_h, Scaling::integer);
  // Black is mapped through the format because it need not be 0: ABGR8888 has alpha bits, which
  // SDL_MapRGB sets to opaque.
  const std::uint32_t black = SDL_MapRGB(target->format, 0, 0, 0);
  for (int y = 0; y < c.out_h; ++y) {
    for (int x = 0; x < c.out_w; ++x) {
      const bool inside =
          x >= place.x && x < place.x + place.w && y >= place.y && y < place.y + place.h;
      if (!inside) {
        ASSERT_EQ(pixel_at(*target, x, y), black) << "bar pixel " << x << "," << y;
      } else {
        // Dividing by the factor turns an output position into a block number. With factor 3, the
        // output pixels 6, 7 and 8 from the left of the picture all belong to block 2.
        const int colour = block_colour((x - place.x) / c.factor, (y - place.y) / c.factor);
        ASSERT_EQ(pixel_at(*target, x, y), mapped(*target, colour)) << "pixel " << x << "," << y;
      }
    }
  }
}

// A row of 1925 pixels at 2 bytes is 3850 bytes, which is no multiple of 4, so SDL pads it and a
// drawer that ignored pitch would slant the picture. In the scaled-down case two frame pixels
// share one output pixel, so blocks of 2 with factor 1 make the expected colour the same whichever
// of them is sampled.
INSTANTIATE_TEST_SUITE_P(
    Outputs, FrameDrawing,
    ::testing::Values(
        DrawingCase{"Double", 640, 480, 1280, 960, SDL_PIXELFORMAT_RGB888, 1, 2},
        DrawingCase{"DoubleInWideScreen", 640, 480, 1920, 1080, SDL_PIXELFORMAT_RGB888, 1, 2},
        DrawingCase{"TextModeOtherByteOrder", 640, 400, 1280, 1024, SDL_PIXELFORMAT_ABGR8888, 1, 2},
        DrawingCase{"TripleSixteenBitsPaddedRows", 640, 480, 1925, 1441, SDL_PIXELFORMAT_RGB565, 1,
                    3},
        DrawingCase{"ScaledDown", 640, 480, 320, 300, SDL_PIXELFORMAT_RGB888, 2, 1}),
    [](const ::testing::TestParamInfo<DrawingCase>& param_info) { return param_info.param.name; });

TEST(FrameDrawing, NoFrameYetIsAllBlack) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 0, SDL_PIXELFORMAT_RGB888),
                    &SDL_FreeSurface);
  ASSERT_NE(target, nullptr);
  std::memset(target->pixels, 0xAB, static_cast<std::size_t>(target->pitch * target->h));
  // A default Frame stands for having nothing to show yet; the drawer must still overwrite the
  // whole surface. RGB888 has no alpha bits, so black can be compared with plain 0 here.
  FrameDrawer(Scaling::integer).draw(Frame{}, *target);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(pixel_at(*target, x, y), 0u);
  }
}

// The surface is filled with 0xAB rather than cleared. The result is null when SDL cannot create
// it, so callers assert it before use. Two surfaces of one size and format start out byte for byte
// alike, row padding included, which same_pixels relies on.
SurfacePtr blank_surface(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 0, format), &SDL_FreeSurface);
  if (target)
    std::memset(target->pixels, 0xAB, static_cast<std::size_t>(target->pitch * target->h));
  return target;
}

// Goes back from the stored value to 8-bit parts, so that surfaces of different formats can be
// compared and mixes checked part by part.
SDL_Color colour_at(const SDL_Surface& surface, int x, int y) {
  SDL_Color c{};
  SDL_GetRGB(pixel_at(surface, x, y), surface.format, &c.r, &c.g, &c.b);
  return c;
}

TEST(SharpSamples, AtTheWholeFactorEverySampleIsOneFramePixel) {
  const std::vector<SharpSample> samples = sharp_samples(640, 1920);
  ASSERT_EQ(samples.size(), 1920u);
  for (int x = 0; x < 1920; ++x) {
    EXPECT_EQ(samples[static_cast<std::size_t>(x)], (SharpSample{x / 3, x / 3, 0})) << x;
  }
}

// Between whole factors only the output pixels at a frame pixel's edge mix
// it with its neighbour: at most two of them a edge, whatever the size.
TEST(SharpSamples, MixOnlyAtTheEdgesOfFramePixels) {
  // None of these widths is a multiple of 640. 641 is just above the frame's own width, while 1279
  // and 3839 are one short of 2 and 6 times it.
  for (const int output : {641, 1024, 1066, 1279, 1440, 2880, 3839}) {
    const std::vector<SharpSample> samples = sharp_samples(640, output);
    std::vector<int> mixed_at_edge(640, 0);
    for (std::size_t x = 0; x < samples.size(); ++x) {
      const SharpSample& s = samples[x];
      ASSERT_TRUE(s.second == s.first || s.second == s.first + 1) << output << ": " << x;
      ASSERT_TRUE(s.weight >= 0 && s.weight < 256) << output << ": " << x;
      if (x > 0) {
        ASSERT_GE(s.first, samples[x - 1].first) << output << ": " << x;
      }
      // A mixed sample is counted under its first pixel, so entry n stands for the edge between
      // frame pixels n and n + 1.
      if (s.weight > 0) ++mixed_at_edge[static_cast<std::size_t>(s.first)];
    }
    EXPECT_EQ(samples.front().first, 0);
    EXPECT_EQ(samples.back().second, 639);
    for (int edge = 0; edge < 640; ++edge) {
      EXPECT_LE(mixed_at_edge[static_cast<std::size_t>(edge)], 2) << output << ": edge " << edge;
    }
  }
}

struct SharpCase {
  const char* name;
  int frame_w, frame_h, out_w, out_h;
};

void PrintTo(const SharpCase& c, std::ostream* out) {
  *out << c.name;
}

class SharpDrawing : public ::testing::TestWithParam<SharpCase> {};

// The picture reduced back to the frame: the output pixel at the middle of
// each frame pixel's place shows that pixel's colour wherever the frame is
// one colour around it; and every output pixel is a mix of the frame pixels
// around its place, so no colour comes from elsewhere. Bars are black.
TEST_P(SharpDrawing, FillsTheFourThreePlaceAndReducesBackToTheFrame) {
  const SharpCase& c = GetParam();
  SurfacePtr target = blank_surface(c.out_w, c.out_h);
  ASSERT_TRUE(target) << SDL_GetError();
  const Frame frame = patterned_frame(c.frame_w, c.frame_h, 3);
  FrameDrawer drawing(Scaling::sharp);
  drawing.draw(frame, *target);
  const Placement place = frame_placement(c.frame_w, c.frame_h, c.out_w, c.out_h, Scaling::sharp);
  // Positions outside the frame take the nearest border pixel, so the search around a pixel below
  // needs no special case at the edges.
  const auto frame_colour = [&](int x, int y) {
    x = std::clamp(x, 0, c.frame_w - 1);
    y = std::clamp(y, 0, c.frame_h - 1);
    return pc_palette[frame.pixels[static_cast<std::size_t>(y * c.frame_w + x)]];
  };
  for (int y = 0; y < c.out_h; ++y) {
    for (int x = 0; x < c.out_w; ++x) {
      const SDL_Color seen = colour_at(*target, x, y);
      if (x < place.x || y < place.y || x >= place.x + place.w || y >= place.y + place.h) {
        ASSERT_TRUE(seen.r == 0 && seen.g == 0 && seen.b == 0) << "bar " << x << "," << y;
        continue;
      }
      // The frame pixel under this output pixel, rounded down. In a place 1024 wide, offset 5
      // gives 5 * 640 / 1024 = 3.
      const int fx = (x - place.x) * c.frame_w / place.w;
      const int fy = (y - place.y) * c.frame_h / place.h;
      int low[3] = {255, 255, 255};
      int high[3] = {0, 0, 0};
      // A sample may mix two neighbours across and two down, so the range of each colour part is
      // taken over the 3 x 3 frame pixels around the place.
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const Rgb rgb = frame_colour(fx + dx, fy + dy);
          const int parts[3] = {rgb.r, rgb.g, rgb.b};
          for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], parts[i]);
            high[i] = std::max(high[i], parts[i]);
          }
        }
      }
      const int seen_parts[3] = {seen.r, seen.g, seen.b};
      for (int i = 0; i < 3; ++i) {
        // One step of slack on either side allows for rounding in the mix.
        ASSERT_TRUE(seen_parts[i] >= low[i] - 1 && seen_parts[i] <= high[i] + 1)
            << "pixel " << x << "," << y << " is no mix of the frame around " << fx << "," << fy;
      }
    }
  }
  // Blocks of 3 x 3: the middle pixel of each has its own colour all round.
  for (int fy = 1; fy < c.frame_h; fy += 3) {
    for (int fx = 1; fx < c.frame_w; fx += 3) {
      // The middle of frame pixel fx is fx + 1/2, doubled here to stay in whole numbers. For fx =
      // 1 in a place 1024 wide, 3 * 1024 / 1280 gives output pixel 2, inside the stretch from 1.6
      // to 3.2 that the frame pixel covers.
      const int x = place.x + (2 * fx + 1) * place.w / (2 * c.frame_w);
      const int y = place.y + (2 * fy + 1) * place.h / (2 * c.frame_h);
      const SDL_Color seen = colour_at(*target, x, y);
      const Rgb want = frame_colour(fx, fy);
      // No slack here: mixing a colour with itself must give exactly that colour.
      ASSERT_TRUE(seen.r == want.r && seen.g == want.g && seen.b == want.b)
          << "frame pixel " << fx << "," << fy << " at " << x << "," << y;
    }
  }
}

// A 640 x 400 frame in a 4:3 place has different factors across and down, and twice the frame is a
// whole factor, where the sharp scaling has nothing to mix.
INSTANTIATE_TEST_SUITE_P(Outputs, SharpDrawing,
                         ::testing::Values(SharpCase{"FullScreen1366x768", 640, 480, 1366, 768},
                                           SharpCase{"FullScreen1280x800", 640, 480, 1280, 800},
                                           SharpCase{"FullScreen1920x1080", 640, 480, 1920, 1080},
                                           SharpCase{"EndScreenStretched", 640, 400, 1920, 1080},
                                           SharpCase{"TwiceTheFrame", 640, 480, 1280, 960}),
                         [](const ::testing::TestParamInfo<SharpCase>& param_info) {
                           return param_info.param.name;
                         });

// Compares whole buffers, padding included, using the pitch and height of b for both, so the
// surfaces must have the same size and format.
bool same_pixels(const SDL_Surface& a, const SDL_Surface& b) {
  return std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(b.pitch * b.h)) == 0;
}

// What the window does for a key: the frame drawn whole, then only the area
// that changed, must give the picture of drawing the changed frame whole.
// In both scalings, and on outputs that leave bars on both sides.
TEST(FrameDrawer, AChangedAreaDrawnAloneGivesTheWholeDrawing) {
  const Frame before = patterned_frame(640, 480, 1);
  Frame after = before;
  // At a scale of 1.6 the area's left edge falls at 101 * 1.6 = 161.6, inside output pixel 161. In
  // the sharp scaling that pixel depends on frame pixels on both sides of the edge, so drawing the
  // area must reach a little beyond it.
  const FrameRect area{101, 57, 13, 2};
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      after.pixels[static_cast<std::size_t>(y * 640 + x)] = 4;
    }
  }
  for (const Scaling scaling : {Scaling::sharp, Scaling::integer}) {
    for (const auto& [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}, std::pair{1931, 1447},
                               std::pair{3840, 2160}}) {
      SurfacePtr partly = blank_surface(w, h);
      SurfacePtr wholly = blank_surface(w, h);
      ASSERT_TRUE(partly && wholly);
      FrameDrawer drawing(scaling);
      drawing.draw(before, *partly);
      // The area is drawn over the earlier picture, from the complete new frame. The returned
      // rectangle must not be empty, since pixels did change.
      const SDL_Rect drawn = drawing.draw_area(after, *partly, area);
      EXPECT_GT(drawn.w, 0);
      drawing.draw(after, *wholly);
      EXPECT_TRUE(same_pixels(*partly, *wholly)) << w << "x" << h;
    }
  }
}

// A drawer switched to the other scaling draws as a new one of that scaling.
TEST(FrameDrawer, AnotherScalingIsWorkedOutAnew) {
  const Frame frame = patterned_frame(640, 480, 1);
  for (const Scaling from : {Scaling::sharp, Scaling::integer}) {
    const Scaling to = from == Scaling::sharp ? Scaling::integer : Scaling::sharp;
    SurfacePtr switched = blank_surface(1366, 768);
    SurfacePtr fresh = blank_surface(1366, 768);
    ASSERT_TRUE(switched && fresh);
    FrameDrawer drawing(from);
    // This first drawing makes the drawer work for the old scaling and leaves a picture behind. At
    // 1366 x 768 the integer picture is smaller than the sharp one, so the second drawing must
    // also blacken what the first left around it.
    drawing.draw(frame, *switched);
    drawing.set_scaling(to);
    drawing.draw(frame, *switched);
    FrameDrawer(to).draw(frame, *fresh);
    EXPECT_TRUE(same_pixels(*switched, *fresh));
  }
}

// Surfaces other than 32-bit ones take the same colours through SDL's conversion.
TEST(SharpDrawing, SixteenBitSurfacesGetTheSameMixes) {
  const Frame frame = patterned_frame(640, 480, 1);
  SurfacePtr deep = blank_surface(1366, 768);
  SurfacePtr shallow = blank_surface(1366, 768, SDL_PIXELFORMAT_RGB565);
  ASSERT_TRUE(deep && shallow);
  FrameDrawer drawing(Scaling::sharp);
  drawing.draw(frame, *deep);
  // The same drawer serves both surfaces in turn, so it must follow the change of pixel format
  // between two calls.
  drawing.draw(frame, *shallow);
  // Steps of 7 and 5 check about 30,000 pixels instead of over a million.
  for (int y = 0; y < 768; y += 7) {
    for (int x = 0; x < 1366; x += 5) {
      const SDL_Color a = colour_at(*deep, x, y);
      const SDL_Color b = colour_at(*shallow, x, y);
      // RGB565 keeps 5 or 6 bits of each part.
      ASSERT_LE(std::abs(a.r - b.r), 8) << x << "," << y;
      // Green has 6 bits in RGB565, so its steps are about 4 apart, against about 8 for the 5 bits
      // of red and blue.
      ASSERT_LE(std::abs(a.g - b.g), 4) << x << "," << y;
      ASSERT_LE(std::abs(a.b - b.b), 8) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace vizer
