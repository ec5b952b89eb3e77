#pragma once
// The window that shows the game's display: the frame scaled by the largest
// whole factor that fits (nearest neighbour), centred on black.
//
// It draws into SDL's window surface itself rather than through a renderer:
// on X11 that is a shared-memory image and no OpenGL driver is ever loaded,
// which keeps the program's memory to a fraction of what a renderer costs.

#include <SDL.h>

#include "platform/window_settings.h"
#include "replay/frame.h"

namespace vizer {

class GameWindow {
 public:
  // Opens the window; throws std::runtime_error when there is no display.
  explicit GameWindow(const WindowStart& start);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void show(Frame frame);
  // Draws the last frame again, after the window was resized or uncovered.
  void redraw();
  void toggle_fullscreen();
  SDL_Window* sdl_window() const { return window_; }
  // The scale of its size outside full screen when it opened.
  int opened_scale() const { return opened_scale_; }

 private:
  SDL_Window* window_ = nullptr;
  int opened_scale_ = 1;
  Frame frame_;  // the one on show; none before the first show()
};

// Where a frame of frame_w x frame_h goes in an output of out_w x out_h: the
// largest whole multiple that fits, centred; scaled down keeping its shape
// when even one times does not fit.
SDL_Rect frame_placement(int frame_w, int frame_h, int out_w, int out_h);

// Fills the whole of target: black, with the frame at frame_placement in the
// palette's colours, each target pixel taking its nearest frame pixel.
void draw_frame(const Frame& frame, SDL_Surface& target);

}  // namespace vizer
