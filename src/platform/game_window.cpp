#include "platform/game_window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "display/screen.h"
#include "replay/palette.h"

namespace vizer {
namespace {

[[noreturn]] void sdl_failed(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// The window opens at twice the frame's size where the desktop has room.
int initial_scale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::clamp(std::min(usable.w / Screen::width, usable.h / Screen::height), 1, 2);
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

GameWindow::GameWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl_failed("cannot open a window");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  const int scale = initial_scale();
  window_ = SDL_CreateWindow("Vizer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             Screen::width * scale, Screen::height * scale, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) sdl_failed("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) sdl_failed("cannot draw in the window");
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               Screen::width, Screen::height);
  if (texture_ == nullptr) sdl_failed("cannot draw in the window");
}

GameWindow::~GameWindow() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::show(const Frame& frame) {
  static constexpr auto argb = [] {
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
      colours[i] = 0xFF000000u | (std::uint32_t{pc_palette[i].r} << 16) |
                   (std::uint32_t{pc_palette[i].g} << 8) | pc_palette[i].b;
    }
    return colours;
  }();
  void* target = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &target, &pitch) != 0) return;
  for (int y = 0; y < frame.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target) + y * pitch);
    const std::uint8_t* source = &frame.pixels[static_cast<std::size_t>(y * frame.width)];
    for (int x = 0; x < frame.width; ++x) row[x] = argb[source[x] & 15];
  }
  SDL_UnlockTexture(texture_);
  frame_width_ = frame.width;
  frame_height_ = frame.height;
  redraw();
}

void GameWindow::redraw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (frame_width_ > 0) {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const SDL_Rect source{0, 0, frame_width_, frame_height_};
    const SDL_Rect target = frame_placement(frame_width_, frame_height_, out_w, out_h);
    SDL_RenderCopy(renderer_, texture_, &source, &target);
  }
  SDL_RenderPresent(renderer_);
}

void GameWindow::toggle_fullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  redraw();
}

}  // namespace vizer
