#include "window/game_window.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/window_scale.h"
#include "platform/system.h"
#include "window/frame_drawing.h"
#include "window/sdl_native_window.h"
#include "window/window_size.h"

namespace vizer {
namespace {

[[noreturn]] void sdl_failed(const std::string& what) {
  const std::string why = SDL_GetError();
  throw std::runtime_error(why.empty() ? what : what + ": " + why);
}

// opening_size on the desktop's first display; SDL's video must be running.
WindowSize window_opening_size(const WindowStart& start) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {Screen::width, Screen::height};
  return opening_size(start.scaling, start.scale, usable.w, usable.h);
}

}  // namespace

GameWindow::GameWindow(const WindowStart& start) : drawing_(start.scaling) {
  // Without this SDL would back the window surface with an OpenGL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // On Windows the desktop's size in real pixels, and a window of real
  // pixels, rather than both shrunk by the display's scale and the window
  // stretched back up, blurred.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // Before SDL opens the display, so that SDL's own error handler on X11
  // keeps the filter set up there.
  prepare_window_system();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdl_failed("cannot open a window");
  const WindowSize size = window_opening_size(start);
  opened_scale_ = scale_shown(size.w, size.h);
  window_ = SDL_CreateWindow(
      "Vizer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
      SDL_WINDOW_RESIZABLE | (start.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (window_ == nullptr) sdl_failed("cannot open a window");
  if (SDL_GetWindowSurface(window_) == nullptr) sdl_failed("cannot draw in the window");
}

GameWindow::~GameWindow() {
  SDL_FreeSurface(visible_);
  // SDL would wait on the display for a window that another program
  // destroyed to be unmapped, for ever, when it destroys it or its video:
  // that window is left as it is to the program's end, which closes the
  // display.
  if (window_ != nullptr && window_destroyed(native_window_of(window_))) return;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::already_drawn(const SDL_Surface& current) const {
  return &current == drawn_surface_ && current.w == drawn_w_ && current.h == drawn_h_;
}

void GameWindow::present(const Screen& screen, std::span<const FrameRect> changed) {
  const bool whole = presented_.apply(screen, changed);
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  if (whole || !already_drawn(*target)) {
    redraw();
    return;
  }
  std::vector<SDL_Rect> drawn;
  drawn.reserve(changed.size());
  for (const FrameRect& area : changed) {
    const SDL_Rect rect = drawing_.draw_area(presented_.frame(), *visible_, area);
    if (rect.w > 0 && rect.h > 0) drawn.push_back(rect);
  }
  if (!drawn.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
  }
}

SDL_Surface* GameWindow::visible_part(SDL_Surface& surface) {
  const SDL_Point size = visible_window_size(window_, surface);
  SDL_FreeSurface(visible_);
  visible_ = SDL_CreateRGBSurfaceWithFormatFrom(surface.pixels, size.x, size.y,
                                                surface.format->BitsPerPixel, surface.pitch,
                                                surface.format->format);
  return visible_;
}

void GameWindow::redraw() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  // Nothing is drawn into the visible part until it is measured again.
  drawn_surface_ = nullptr;
  SDL_Surface* visible = visible_part(*target);
  if (visible == nullptr) return;
  // Drawing blackens all it covers; a part of the surface beyond what the
  // window shows is blackened here, so that it shows black if it comes into
  // view.
  if (visible->w < target->w || visible->h < target->h) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  }
  drawing_.draw(presented_.frame(), *visible);
  ++whole_draws_;
  SDL_UpdateWindowSurface(window_);
  ++whole_sends_;
  drawn_surface_ = target;
  drawn_w_ = target->w;
  drawn_h_ = target->h;
}

void GameWindow::refresh() {
  if (!size_may_differ_ && !exposed_) return;
  const bool exposed = exposed_;
  size_may_differ_ = false;
  exposed_ = false;
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) return;
  const SDL_Point shown = visible_window_size(window_, *target);
  if (!already_drawn(*target) || visible_ == nullptr || shown.x != visible_->w ||
      shown.y != visible_->h) {
    redraw();
  } else if (exposed) {
    SDL_UpdateWindowSurface(window_);
    ++whole_sends_;
  }
}

void GameWindow::switch_scaling() {
  drawing_.set_scaling(other_scaling(drawing_.scaling()));
  redraw();
}

std::optional<Click> GameWindow::frame_pixel_at(int x, int y) const {
  const Frame& frame = presented_.frame();
  if (visible_ == nullptr || frame.width == 0) return std::nullopt;
  const Placement place =
      frame_placement(frame.width, frame.height, visible_->w, visible_->h, drawing_.scaling());
  if (x < place.x || y < place.y || x >= place.x + place.w || y >= place.y + place.h) {
    return std::nullopt;
  }
  return Click{(x - place.x) * frame.width / place.w, (y - place.y) * frame.height / place.h};
}

WindowEnd GameWindow::at_end() const {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    return {true, opened_scale_, drawing_.scaling()};
  }
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {false, scale_shown(w, h), drawing_.scaling()};
}

void GameWindow::toggle_fullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Drawn when the new size comes; not at all if the window keeps its size.
  size_may_differ_ = true;
}

}  // namespace vizer
