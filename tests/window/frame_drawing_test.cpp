#include "window/frame_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>

#include "output/palette.h"

namespace vizer {
namespace {

// Blocks of block x block pixels, each a different colour from its right and
// lower neighbours, so a sample taken from the wrong block shows.
int block_colour(int block_x, int block_y) {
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

  draw_frame(frame, *target);

  const SDL_Rect place = frame_placement(c.frame_w, c.frame_h, c.out_w, c.out_h);
  const std::uint32_t black = SDL_MapRGB(target->format, 0, 0, 0);
  for (int y = 0; y < c.out_h; ++y) {
    for (int x = 0; x < c.out_w; ++x) {
      const bool inside =
          x >= place.x && x < place.x + place.w && y >= place.y && y < place.y + place.h;
      if (!inside) {
        ASSERT_EQ(pixel_at(*target, x, y), black) << "bar pixel " << x << "," << y;
      } else {
        const int colour = block_colour((x - place.x) / c.factor, (y - place.y) / c.factor);
        ASSERT_EQ(pixel_at(*target, x, y), mapped(*target, colour)) << "pixel " << x << "," << y;
      }
    }
  }
}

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
  draw_frame(Frame{}, *target);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(pixel_at(*target, x, y), 0u);
  }
}

}  // namespace
}  // namespace vizer
