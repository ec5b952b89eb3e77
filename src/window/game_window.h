#pragma once
// The window that shows the game's display: the frame scaled by the largest
// whole factor that fits (nearest neighbour), centred on black.
//
// It draws into SDL's window surface itself rather than through a renderer:
// on X11 that is a shared-memory image and no OpenGL driver is ever loaded,
// which keeps the program's memory to a fraction of what a renderer costs.
// Only the areas that changed are drawn and sent; a new size, an uncovered
// window or full screen draws everything again.

#include <SDL.h>

#include <span>

#include "desktop/window_settings.h"
#include "display/screen.h"
#include "host/host.h"
#include "output/presented_frame.h"

namespace vizer {

class GameWindow {
 public:
  // Opens the window; throws std::runtime_error when there is no display.
  explicit GameWindow(const WindowStart& start);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Takes the changed areas of the screen into the frame on show, and shows them.
  void present(const Screen& screen, std::span<const FrameRect> changed);
  // Draws the whole frame again, after the window was resized or uncovered.
  void redraw();
  void toggle_fullscreen();
  // The frame on show (empty before the first present).
  const Frame& frame() const { return presented_.frame(); }
  SDL_Window* sdl_window() const { return window_; }
  // The scale of its size outside full screen when it opened.
  int opened_scale() const { return opened_scale_; }
  // The window as it is now, to be remembered when the game ends.
  WindowEnd at_end() const;

 private:
  // Whether `current`, the window surface, is the one drawn last: SDL makes
  // it anew whenever the window's size changed.
  bool already_drawn(const SDL_Surface& current) const;
  // The part of the surface that the window shows, from its top left corner,
  // as a surface of its own over the same pixels.
  SDL_Surface* visible_part(SDL_Surface& surface);

  SDL_Window* window_ = nullptr;
  int opened_scale_ = 1;
  PresentedFrame presented_;
  SDL_Surface* drawn_surface_ = nullptr;
  int drawn_w_ = 0;
  int drawn_h_ = 0;
  // The visible part as drawn last; only redraw() measures it anew.
  SDL_Surface* visible_ = nullptr;
};

}  // namespace vizer
