/*
 * Opens the SDL window and paints frames into its surface. show() keeps the frame it is given, and
 * redraw() paints that kept frame, so a resize or a switch of full screen needs nothing from the
 * caller. draw_frame does the painting: it asks frame_placement for the rectangle, then scales and
 * converts the picture row by row.
 */
#include "platform/game_window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/screen.h"
#include "platform/stale_wakeup_errors.h"
#include "platform/window_scale.h"
#include "replay/palette.h"

namespace vizer {
namespace {

[[noreturn]] void sdl_failed(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

constexpr std::array<std::uint32_t, 16> argb_of_palette() {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = 0xFF000000u | (std::uint32_t{pc_palette[i].r} << 16) |
                 (std::uint32_t{pc_palette[i].g} << 8) | pc_palette[i].b;
  }
  return colours;
}

constexpr std::array<std::uint32_t, 16> argb_palette = argb_of_palette();

}  // namespace

SDL_Rect frame_placement(int frame_w, int frame_h, int out_w, int out_h) {
  // Integer division gives whole factors: 640 x 480 in 1920 x 1080 is min(3, 2) = 2, so 1280 x 960
  // at (320, 60). Zero means that one side does not fit even once. The frame's sides must not be
  // zero.
  const int factor = std::min(out_w / frame_w, out_h / frame_h);
  int w = frame_w * factor;
  int h = frame_h * factor;
  if (factor == 0) {
    // Scale down: the side that fits worse decides.
    if (out_w * frame_h < out_h * frame_w) {
      // For 640 x 480 in 320 x 400, 320 * 480 is less than 400 * 640, so the width decides: 320
      // wide and 320 * 480 / 640 = 240 high.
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
  // Before the first show() the frame is empty; leaving here keeps the target black and avoids
  // dividing by zero in frame_placement.
  if (frame.width == 0) return;
  const SDL_Rect place = frame_placement(frame.width, frame.height, target.w, target.h);
  // In a tiny window a side can round down to 0, and the rows below divide by the height.
  if (place.w <= 0 || place.h <= 0) return;
  const auto width = static_cast<std::size_t>(place.w);
  std::vector<std::size_t> source_column(width);
  for (std::size_t x = 0; x < width; ++x) {
    // Worked out once for all rows. At 1280 wide, column 1279 takes 1279 * 640 / 1280 = 639, so
    // the result stays inside the frame.
    source_column[x] = x * static_cast<std::size_t>(frame.width) / width;
  }
  // Each frame row is drawn once in ARGB8888, converted into the window's
  // own pixel format, then copied down for the rest of its band.
  std::vector<std::uint32_t> argb_row(width);
  const std::size_t row_bytes = width * target.format->BytesPerPixel;
  // Rows are found by the surface's pitch, which may be larger than the bytes its pixels take.
  auto target_row = [&](int y) {
    return static_cast<std::uint8_t*>(target.pixels) + (place.y + y) * target.pitch +
           place.x * target.format->BytesPerPixel;
  };
  // No source row is -1, so row 0 is always drawn and the copy below always has a row above it.
  int drawn_row = -1;
  for (int y = 0; y < place.h; ++y) {
    const int source_row = y * frame.height / place.h;
    if (source_row == drawn_row) {
      std::memcpy(target_row(y), target_row(y - 1), row_bytes);
      continue;
    }
    const std::uint8_t* source =
        &frame.pixels[static_cast<std::size_t>(source_row) * static_cast<std::size_t>(frame.width)];
    for (std::size_t x = 0; x < width; ++x) {
      // The mask keeps the index within the sixteen colours.
      argb_row[x] = argb_palette[source[source_column[x]] & 15];
    }
    SDL_ConvertPixels(place.w, 1, SDL_PIXELFORMAT_ARGB8888, argb_row.data(), place.w * 4,
                      target.format->format, target_row(y), target.pitch);
    drawn_row = source_row;
  }
}

GameWindow::GameWindow(const WindowStart& start) {
  // Without this SDL would back the window surface with an OpenGL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Before SDL opens the display, so that SDL's own error handler keeps it.
  ignore_stale_wakeup_errors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl_failed("cannot open a window");
  opened_scale_ = opening_scale(start.scale);
  window_ = SDL_CreateWindow(
      "Vizer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width * opened_scale_,
      Screen::height * opened_scale_,
      SDL_WINDOW_RESIZABLE | (start.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window_ == nullptr) sdl_failed("cannot open a window");
  if (SDL_GetWindowSurface(window_) == nullptr) sdl_failed("cannot draw in the window");
}

GameWindow::~GameWindow() {
  // The window goes before the video subsystem it belongs to.
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::show(Frame frame) {
  frame_ = std::move(frame);
  redraw();
}

void GameWindow::redraw() {
  // The surface is made anew whenever the window's size changed.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // Without a surface nothing is painted, but frame_ stays for the next redraw.
  if (surface == nullptr) return;
  draw_frame(frame_, *surface);
  SDL_UpdateWindowSurface(window_);
}

void GameWindow::toggle_fullscreen() {
  // Asked of SDL each time rather than remembered, so it follows the window's actual state.
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw();
}

}  // namespace vizer
