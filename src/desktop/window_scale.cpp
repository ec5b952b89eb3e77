#include "platform/window_scale.h"

#include <algorithm>

#include "display/screen.h"

namespace vizer {
namespace {

constexpr int default_scale = 2;

}  // namespace

int fitting_scale(std::optional<int> wanted, int usable_w, int usable_h) {
  return std::clamp(wanted.value_or(default_scale), 1, scale_shown(usable_w, usable_h));
}

int scale_shown(int w, int h) {
  return std::max(1, std::min(w / Screen::width, h / Screen::height));
}

int opening_scale(std::optional<int> wanted) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return fitting_scale(wanted, usable.w, usable.h);
}

WindowEnd window_end(SDL_Window* window, int opened_scale) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return {true, opened_scale};
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {false, scale_shown(w, h)};
}

}  // namespace vizer
