#pragma once
// The window that shows the game's display: the frame scaled by the largest
// whole factor that fits (nearest neighbour), centred on black.

#include <SDL.h>

#include "replay/frame.h"

namespace vizer {

class GameWindow {
 public:
  // Opens the window; throws std::runtime_error when there is no display.
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void show(const Frame& frame);
  // Draws the last frame again, after the window was resized or uncovered.
  void redraw();
  void toggle_fullscreen();
  SDL_Window* sdl_window() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // 640 x 480; a text-mode frame uses its top 400 rows
  int frame_width_ = 0;
  int frame_height_ = 0;
};

// Where a frame of frame_w x frame_h goes in an output of out_w x out_h: the
// largest whole multiple that fits, centred; scaled down keeping its shape
// when even one times does not fit.
SDL_Rect frame_placement(int frame_w, int frame_h, int out_w, int out_h);

}  // namespace vizer
