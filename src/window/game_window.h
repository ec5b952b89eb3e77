#pragma once
// The window that shows the game's display, centred on black: in sharp
// scaling the frame fills the largest 4:3 rectangle that fits, in integer
// scaling it is the largest whole factor that fits (see frame_drawing.h).
//
// It draws into SDL's window surface itself rather than through a renderer:
// on X11 that is a shared-memory image and no OpenGL driver is ever loaded,
// which keeps the program's memory to a fraction of what a renderer costs.
// Only the areas that changed are drawn and sent. A new size, or another
// scaling, draws everything again, once; an uncovered window is sent again
// as it is already drawn.

#include <SDL.h>

#include <optional>
#include <span>

#include "desktop/window_settings.h"
#include "display/screen.h"
#include "host/host.h"
#include "output/presented_frame.h"
#include "window/frame_drawing.h"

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
  // The window may have a new size, or was uncovered: refresh() shows it.
  void note_resized() { size_may_differ_ = true; }
  void note_exposed() { exposed_ = true; }
  // Draws the whole frame again if the window's size changed since it was
  // drawn, and sends it; else sends what is drawn again, if the window was
  // uncovered. The event loop calls it once it has taken the events waiting,
  // so that a change of size that comes with an uncovering is shown once.
  void refresh();
  void toggle_fullscreen();
  Scaling scaling() const { return drawing_.scaling(); }
  // Draws the whole frame again in the other scaling.
  void switch_scaling();
  // The frame's pixel that a point of the window shows, if any.
  std::optional<Click> frame_pixel_at(int x, int y) const;
  // How many times the whole window was drawn and how many times it was
  // sent: a change of size should cost one of each.
  int whole_draws() const { return whole_draws_; }
  int whole_sends() const { return whole_sends_; }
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
  // Draws the whole frame and sends it.
  void redraw();
  // The part of the surface that the window shows, from its top left corner,
  // as a surface of its own over the same pixels.
  SDL_Surface* visible_part(SDL_Surface& surface);

  SDL_Window* window_ = nullptr;
  int opened_scale_ = 1;
  PresentedFrame presented_;
  FrameDrawer drawing_;
  bool size_may_differ_ = false;
  bool exposed_ = false;
  int whole_draws_ = 0;
  int whole_sends_ = 0;
  SDL_Surface* drawn_surface_ = nullptr;
  int drawn_w_ = 0;
  int drawn_h_ = 0;
  // The visible part as drawn last; only redraw() measures it anew.
  SDL_Surface* visible_ = nullptr;
};

}  // namespace vizer
